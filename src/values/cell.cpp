#include "values/cell.h"

#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

#include "platform/interrupts.h"

namespace tarvo {

namespace {
// What the values hold, against the bound; one per evaluation thread, like the node pool.
// Signed: a value made on another thread and released here only lowers the
// count, it cannot wrap it round to a huge figure.
struct memory_use {
    int64_t live = 0;
    int64_t limit = static_cast<int64_t>(default_memory_limit);
    int64_t trip_at = static_cast<int64_t>(default_memory_limit);
    bool exhausted = false;
};
thread_local memory_use memory;

[[gnu::noinline]] void memory_crossed() {
    if (memory.exhausted) return;
    memory.exhausted = true;
    trip_stack_limit();
}

inline void count_alloc(size_t bytes) {
    memory.live += static_cast<int64_t>(bytes);
    if (memory.live > memory.trip_at) [[unlikely]] memory_crossed();
}

inline size_t text_bytes(size_t len) { return offsetof(text, bytes) + len + 1; }
inline void count_free(size_t bytes) { memory.live -= static_cast<int64_t>(bytes); }
}  // namespace

void set_memory_limit(size_t bytes) {
    memory.limit = static_cast<int64_t>(bytes);
    memory.trip_at = memory.limit;
    memory.exhausted = false;
}

size_t memory_limit() { return static_cast<size_t>(memory.limit); }
size_t live_value_bytes() { return memory.live > 0 ? static_cast<size_t>(memory.live) : 0; }

bool take_memory_exhausted() {
    if (!memory.exhausted) return false;
    memory.exhausted = false;
    memory.trip_at = memory.live + memory.limit / 8;
    return true;
}

void count_value_bytes(size_t bytes) { count_alloc(bytes); }
void uncount_value_bytes(size_t bytes) { count_free(bytes); }

text* make_text(std::string_view s) {
    size_t n = s.size() > max_text ? max_text : s.size();
    void* mem = std::malloc(text_bytes(n));
    if (!mem) std::abort();  // out of memory: nothing sensible is left to do
    text* t = static_cast<text*>(mem);
    t->refs = 1;
    t->len = static_cast<uint8_t>(n);
    if (n) std::memcpy(t->bytes, s.data(), n);
    t->bytes[n] = '\0';
    count_alloc(text_bytes(n));
    return t;
}

void release(text* t) {
    if (--t->refs == 0) {
        count_free(text_bytes(t->len));
        std::free(t);
    }
}

CELL CELL::string(std::string_view s) {
    CELL c;
    c.TAG = SYMTYPE::STRING;
    c.TEXT = make_text(s);
    return c;
}

CELL CELL::file(std::string_view s) {
    CELL c;
    c.TAG = SYMTYPE::FILE_T;
    c.TEXT = make_text(s);
    return c;
}

namespace {
// Nodes are all the same size and churn a lot. They are cut from blocks that
// last as long as the process, and freed ones are kept for reuse on a list
// per thread, whose head is a plain pointer: reaching it costs no check of a
// thread-local guard. A thread that ends hands its free nodes on to the next
// thread that runs short; a block is taken only when none are left.
constexpr size_t nodes_per_block = 256;

struct node_blocks {
    std::mutex lock;
    CELLLIST* spare = nullptr;    // free nodes of threads that ended
    std::vector<void*> taken;     // every block, so that all stay reachable
};

// Never destroyed: nodes may still be released while the process exits.
node_blocks& blocks() {
    static node_blocks* b = new node_blocks;
    return *b;
}

thread_local CELLLIST* free_list = nullptr;

// Chains of a few nodes freed whole, such as a LIST's or a macro
// expansion's, kept as they were linked, by their length: a list of that
// length takes one in a single step, without walking the free list node by
// node. Every node is reset (a NULL value, a count of 1); the last one's
// NEXT is null, and the first one's value links to the next chain of the
// same length.
constexpr size_t longest_kept_chain = 8;
thread_local CELLLIST* chains[longest_kept_chain + 1] = {};

inline CELLLIST* next_chain(const CELLLIST* head) { return head->VALUE.FIRST; }

// Hands every kept chain back to the free list: taken when it runs empty.
[[gnu::noinline]] void return_chains() {
    for (size_t len = 2; len <= longest_kept_chain; ++len) {
        while (CELLLIST* head = chains[len]) {
            chains[len] = next_chain(head);
            head->VALUE.bits = 0;
            CELLLIST* last = head;
            while (last->NEXT) last = last->NEXT;
            last->NEXT = free_list;
            free_list = head;
        }
    }
}

struct pool_owner {
    bool armed = false;
    ~pool_owner() {
        return_chains();
        if (!free_list) return;
        CELLLIST* last = free_list;
        while (last->NEXT) last = last->NEXT;
        node_blocks& b = blocks();
        std::lock_guard<std::mutex> hold(b.lock);
        last->NEXT = b.spare;
        b.spare = free_list;
        free_list = nullptr;
    }
};
thread_local pool_owner owner;

// Refills the empty free list and returns a node of it.
[[gnu::noinline]] CELLLIST* grow_pool() {
    owner.armed = true;  // registers the hand-over at the thread's end
    return_chains();
    if (CELLLIST* n = free_list) {
        free_list = n->NEXT;
        return n;
    }
    node_blocks& b = blocks();
    std::lock_guard<std::mutex> hold(b.lock);
    if (!b.spare) {
        auto* block = static_cast<CELLLIST*>(::operator new(sizeof(CELLLIST) * nodes_per_block));
        b.taken.push_back(block);
        for (size_t i = 0; i < nodes_per_block; ++i)
            new (&block[i]) CELLLIST(CELL(), i + 1 < nodes_per_block ? &block[i + 1] : nullptr);
        b.spare = block;
    }
    CELLLIST* n = b.spare;
    free_list = n->NEXT;
    b.spare = nullptr;
    return n;
}
}  // namespace

CELLLIST* new_node(CELL&& value, CELLLIST* next) {
    void* mem = free_list;
    if (mem) [[likely]] free_list = free_list->NEXT;
    else mem = grow_pool();
    count_alloc(sizeof(CELLLIST));
    return new (mem) CELLLIST(static_cast<CELL&&>(value), next);
}

CELLLIST* new_nodes(size_t n) {
    if (n <= longest_kept_chain && chains[n]) {
        CELLLIST* head = chains[n];
        chains[n] = next_chain(head);
        head->VALUE.bits = 0;
        count_alloc(n * sizeof(CELLLIST));
        return head;
    }
    // Taken off the free list in one walk, each still reset: a free node
    // holds a NULL value and a count of 1.
    CELLLIST* head = nullptr;
    CELLLIST** tail = &head;
    for (size_t i = 0; i < n; ++i) {
        CELLLIST* node = free_list;
        if (node) [[likely]] free_list = node->NEXT;
        else node = grow_pool();
        *tail = new (node) CELLLIST();
        tail = &node->NEXT;
    }
    count_alloc(n * sizeof(CELLLIST));
    return head;
}

// Freeing is iterative over both NEXT and nested lists, so neither a long
// list nor a deeply nested one can exhaust the stack. A nested list whose
// count falls to 0 waits on a stack of its own: the first few in place
// here, any more in a vector that only such wide lists ever touch.
namespace {

thread_local std::vector<CELLLIST*> wide_waiting;  // beyond the first few

class waiting_lists {
public:
    void push(CELLLIST* n) {
        if (held_ < std::size(near_)) [[likely]] {
            near_[held_++] = n;
        } else {
            wide_waiting.push_back(n);
            ++far_;
        }
    }
    CELLLIST* pop() {
        if (far_) [[unlikely]] {
            --far_;
            CELLLIST* n = wide_waiting.back();
            wide_waiting.pop_back();
            return n;
        }
        return held_ ? near_[--held_] : nullptr;
    }

private:
    CELLLIST* near_[16];
    size_t held_ = 0;
    size_t far_ = 0;  // how many of this free's lists wait in wide_waiting
};

}  // namespace

thread_local bool owner_armed = false;  // a plain flag: no construction check at each free

void free_nodes(CELLLIST* n) {
    if (!owner_armed) [[unlikely]] {  // nodes made on another thread end up in this one's pool
        owner.armed = true;
        owner_armed = true;
    }
    waiting_lists waiting;
    for (;;) {
        // The nodes whose count falls to 0 are a chain from n, freed in
        // place: each is reset, and the chain is kept whole.
        CELLLIST* first = n;
        CELLLIST* last = n;
        size_t freed = 0;
        while (n) {
            CELLLIST* next = n->NEXT;
            CELL& value = n->VALUE;
            // What the value holds is let go as CELL's drop does, a list
            // onto the waiting stack rather than through a call back here.
            if ((1u << static_cast<int>(value.TAG)) & counted_tags) {
                if (value.TAG != SYMTYPE::LST) release(value.TEXT);
                else if (CELLLIST* inner = value.FIRST; inner && --inner->refs() == 0) waiting.push(inner);
            }
            value.TAG = SYMTYPE::NULL_T;
            value.bits = 0;
            n->refs() = 1;
            ++freed;
            last = n;
            n = (next && --next->refs() == 0) ? next : nullptr;
        }
        if (freed >= 2 && freed <= longest_kept_chain) {
            last->NEXT = nullptr;
            first->VALUE.FIRST = chains[freed];
            chains[freed] = first;
        } else if (freed) {
            last->NEXT = free_list;
            free_list = first;
        }
        count_free(freed * sizeof(CELLLIST));
        n = waiting.pop();
        if (!n) break;
    }
    // The bound is whole again once use falls clearly below it: a use that
    // dips just under the bound (a form released) would trip it again at
    // the next allocation, before anything could be dropped.
    if (memory.trip_at > memory.limit && memory.live < memory.limit - memory.limit / 8)
        memory.trip_at = memory.limit;
}

void list_builder::ADDTOLIST(CELL value) {
    append_node(new_node(static_cast<CELL&&>(value)));
}

void list_builder::append_node(CELLLIST* node) {
    if (!head_) head_ = node;
    else tail_->NEXT = node;
    tail_ = node;
}

CELL list_builder::take() {
    CELL c = CELL::list_adopt(head_);
    head_ = tail_ = nullptr;
    return c;
}

}  // namespace tarvo
