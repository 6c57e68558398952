#include "values/cell.h"

#include <cstdlib>
#include <new>
#include <vector>

namespace tarvo {

text* make_text(std::string_view s) {
    size_t n = s.size() > max_text ? max_text : s.size();
    void* mem = std::malloc(offsetof(text, bytes) + n + 1);
    if (!mem) std::abort();  // out of memory: nothing sensible is left to do
    text* t = static_cast<text*>(mem);
    t->refs = 1;
    t->len = static_cast<uint8_t>(n);
    if (n) std::memcpy(t->bytes, s.data(), n);
    t->bytes[n] = '\0';
    return t;
}

void release(text* t) {
    if (--t->refs == 0) std::free(t);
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
// Nodes are all the same size and churn a lot: keep freed ones for reuse.
struct node_pool {
    CELLLIST* free_list = nullptr;
    ~node_pool() {
        while (free_list) {
            CELLLIST* n = free_list;
            free_list = n->NEXT;
            ::operator delete(n);
        }
    }
};
thread_local node_pool pool;
}  // namespace

CELLLIST* new_node(CELL value, CELLLIST* next) {
    void* mem;
    if (pool.free_list) {
        mem = pool.free_list;
        pool.free_list = pool.free_list->NEXT;
    } else {
        mem = ::operator new(sizeof(CELLLIST));
    }
    CELLLIST* n = new (mem) CELLLIST;
    n->VALUE = static_cast<CELL&&>(value);
    n->NEXT = next;
    return n;
}

// Freeing is iterative over both NEXT and nested lists, so neither a long
// list nor a deeply nested one can exhaust the stack.
thread_local bool releasing = false;
thread_local std::vector<CELLLIST*> deferred;

void free_nodes(CELLLIST* n) {
    if (releasing) {  // reached from a VALUE being destroyed below
        deferred.push_back(n);
        return;
    }
    releasing = true;
    for (;;) {
        while (n) {
            CELLLIST* next = n->NEXT;
            n->~CELLLIST();
            n->NEXT = pool.free_list;
            pool.free_list = n;
            n = (next && --next->refs == 0) ? next : nullptr;
        }
        if (deferred.empty()) break;
        n = deferred.back();
        deferred.pop_back();
    }
    releasing = false;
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
