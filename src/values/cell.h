// The value model: the tagged CELL, list nodes and the immutable shared texts.
//
// A CELL is 16 bytes: a one-byte tag, four bytes its holder may use and an
// 8-byte payload. Strings and stream
// names point at reference-counted immutable text; identifiers point at an
// interned symbol, so comparing names is comparing pointers. List nodes are
// reference counted and never changed once another value can see them, so a
// list is reclaimed as soon as nothing refers to it.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace tarvo {

// The order is part of the language: TYPENAMES is indexed by it.
enum class SYMTYPE : uint8_t {
    FIXNUM, CHAR, ID, OP, LST, NULL_T, SPEC, FLOAT, RATIO, STRING, FILE_T, STRUCT, ARRAY
};
constexpr int type_count = static_cast<int>(SYMTYPE::ARRAY) + 1;  // ARRAY is the last

// The 76 operators, in the order of KWLIST.
enum class OPCODES : uint8_t {
    STAR2, STAR3, PLUS, TIMES, MINUS, SLASH, RANDOM, SETQ, FORMAT, PRINT,
    PRINC, TERPRI, READ_LINE, READ, WRITE_LINE, WRITE, TYPE_OF, DOTIMES, DOLIST, DOLOOP,
    LOOP, RETURN, QUOTE, BACKQUOTE, COMMA, COMMA_AT, DEFUN, DEFMACRO, LOAD, QUIT,
    BYE, CAR, CDR, CONS, EVAL, LIST, LET, LET_STAR, NUM_EQ, NUM_NE,
    NUM_LT, NUM_GT, NUM_LE, NUM_GE, EQ, STRING_EQ, STRING_NE, STRING_GT, STRING_LT, BOUNDP,
    IF, COND, SQRT, SIN, COS, HELP, COERCE, OPEN, CLOSE, SYMBOL_NAME,
    MAKE_SYMBOL, LAMBDA, CATCH, THROW, WRITE_FUNC, SAVE_FUNC, INIT_FILE, SF, REFRESH, DO,
    DO_STAR, LOAD_FONT, LOAD_KEYB, UNLOAD_FONT, UNLOAD_KEYB, EXP
};
constexpr int opcode_count = static_cast<int>(OPCODES::EXP) + 1;  // EXP is the last

// Every name, string and message is at most this long; longer ones are cut.
constexpr size_t max_text = 255;

// Immutable, reference-counted text of at most 255 bytes.
struct text {
    uint32_t refs;
    uint8_t len;
    char bytes[1];  // allocated to len + 1, NUL-terminated for convenience

    std::string_view view() const { return {bytes, len}; }
};

text* make_text(std::string_view s);  // cuts at 255 bytes; refs = 1
inline void retain(text* t) { ++t->refs; }
void release(text* t);

struct VARTABLE;
struct FUNCTABLE;

// An interned identifier. Lives until the process ends; the same spelling
// always yields the same symbol, so names compare by pointer.
struct symbol {
    text* name;
    VARTABLE* binding = nullptr;   // the visible binding, the newest of this name
    FUNCTABLE* function = nullptr; // the function table entry of this name
    // What the reader makes of this spelling, found once: an operator code,
    // or one of the values below.
    int16_t reads_as = unknown_reading;
    static constexpr int16_t unknown_reading = -1, reads_as_id = -2, reads_as_t = -3, reads_as_nil = -4;
    uint32_t hash = 0;  // of the name, kept for the symbol table
};
static_assert(sizeof(symbol) == 32, "the hash fits where the record had padding");

struct CELLLIST;

struct CELL {
    SYMTYPE TAG;
    // Room in what would be padding for whatever holds the cell: a list node
    // keeps its reference count here. Copies, moves and swaps of the cell
    // leave it alone, so it stays with the place and never travels with the value.
    uint32_t spare;
    union {
        int16_t INTVAL;
        uint8_t CHARVAL;
        OPCODES OPCODE;
        bool BOOLVAL;
        double FLOATVAL;
        int16_t RAT[2];   // NUMER, DENOM
        text* TEXT;       // STRING and FILE
        symbol* SYM;      // ID
        CELLLIST* FIRST;  // LST
        uint64_t bits;
    };

    CELL() : TAG(SYMTYPE::NULL_T), bits(0) {}
    CELL(const CELL& c) : TAG(c.TAG), bits(c.bits) { hold(); }
    CELL(CELL&& c) noexcept : TAG(c.TAG), bits(c.bits) { c.TAG = SYMTYPE::NULL_T; c.bits = 0; }
    CELL& operator=(const CELL& c) {
        c.hold();  // before drop(): c may live inside what this cell releases
        drop();
        TAG = c.TAG;
        bits = c.bits;
        return *this;
    }
    CELL& operator=(CELL&& c) noexcept {
        if (this != &c) { drop(); TAG = c.TAG; bits = c.bits; c.TAG = SYMTYPE::NULL_T; c.bits = 0; }
        return *this;
    }
    ~CELL() { drop(); }

    void swap(CELL& o) noexcept {
        SYMTYPE t = TAG; TAG = o.TAG; o.TAG = t;
        uint64_t b = bits; bits = o.bits; o.bits = b;
    }
    // Turns the cell into NULL, dropping what it held.
    void clear() { drop(); TAG = SYMTYPE::NULL_T; bits = 0; }
    // Copies c into this cell, which holds nothing (a NULL, as a fresh node's
    // value is): an assignment without the drop.
    void fill_empty(const CELL& c) {
        c.hold();
        TAG = c.TAG;
        bits = c.bits;
    }
    // The whole payload of a 16-bit field, written as one store: a store of
    // the field alone, read back soon after as the whole payload (every copy
    // does), cannot be forwarded and stalls the read until it reaches the cache.
    static constexpr uint64_t payload16(int16_t v) { return static_cast<uint16_t>(v); }
    // Makes the cell's FIXNUM v in place; the cell is a FIXNUM already.
    void put_intval(int16_t v) { bits = payload16(v); }
    // Turns the cell into the FIXNUM v in place, dropping what it held.
    void set_fixnum(int16_t v) { drop(); TAG = SYMTYPE::FIXNUM; bits = payload16(v); }

    int16_t NUMER() const { return RAT[0]; }
    int16_t DENOM() const { return RAT[1]; }
    std::string_view name() const;  // TEXT of ID, STRING and FILE cells

    // Constructors of the value kinds.
    static CELL fixnum(int16_t v) { CELL c; c.TAG = SYMTYPE::FIXNUM; c.bits = payload16(v); return c; }
    static CELL character(uint8_t v) { CELL c; c.TAG = SYMTYPE::CHAR; c.bits = v; return c; }
    static CELL op(OPCODES v) {
        CELL c; c.TAG = SYMTYPE::OP; c.bits = static_cast<std::underlying_type_t<OPCODES>>(v); return c;
    }
    static CELL truth(bool v) { CELL c; c.TAG = SYMTYPE::SPEC; c.bits = v; return c; }
    static CELL flonum(double v) { CELL c; c.TAG = SYMTYPE::FLOAT; c.FLOATVAL = v; return c; }
    static CELL ratio(int16_t n, int16_t d) {
        CELL c; c.TAG = SYMTYPE::RATIO; c.bits = payload16(n) | payload16(d) << 16; return c;
    }
    static CELL id(symbol* s) { CELL c; c.TAG = SYMTYPE::ID; c.SYM = s; return c; }
    static CELL string(std::string_view s);  // STRING
    static CELL file(std::string_view s);    // FILE
    static CELL empty_list() { CELL c; c.TAG = SYMTYPE::LST; c.FIRST = nullptr; return c; }
    // A list cell that takes over one reference to first.
    static CELL list_adopt(CELLLIST* first) { CELL c; c.TAG = SYMTYPE::LST; c.FIRST = first; return c; }

private:
    inline void hold() const;
    inline void drop();
};
static_assert(sizeof(CELL) == 16, "a CELL is a tag, four spare bytes and an 8-byte payload");

// A list node. VALUE and NEXT are fixed once the node is linked into a list
// that anything else can see; builders only append to their own fresh tail.
// The reference count lives in VALUE's spare bytes, which makes a node 24 bytes.
struct CELLLIST {
    CELLLIST() { VALUE.spare = 1; }
    CELLLIST(CELL&& value, CELLLIST* next) : VALUE(static_cast<CELL&&>(value)), NEXT(next) { VALUE.spare = 1; }

    uint32_t& refs() { return VALUE.spare; }
    uint32_t refs() const { return VALUE.spare; }

    CELL VALUE;
    CELLLIST* NEXT = nullptr;  // holds one reference
};
static_assert(std::endian::native == std::endian::little, "a 16-bit field is the low end of a payload");
static_assert(sizeof(CELLLIST) == 24, "a node is a CELL and a pointer, its count in the CELL's spare bytes");
using PCELLLIST = CELLLIST*;

CELLLIST* new_node(CELL&& value, CELLLIST* next = nullptr);  // next: reference adopted
// A fresh chain of n linked nodes holding NULL, for a builder that knows its length.
CELLLIST* new_nodes(size_t n);
inline void retain(CELLLIST* n) { ++n->refs(); }
void free_nodes(CELLLIST* n);  // n's count reached 0; iterative, so long lists never overflow the stack
inline void release(CELLLIST* n) {
    if (n && --n->refs() == 0) free_nodes(n);
}

// The tags whose payload holds a reference.
constexpr unsigned counted_tags =
    1u << static_cast<int>(SYMTYPE::LST) | 1u << static_cast<int>(SYMTYPE::STRING) |
    1u << static_cast<int>(SYMTYPE::FILE_T);

inline void CELL::hold() const {
    if (!((1u << static_cast<int>(TAG)) & counted_tags)) return;
    if (TAG == SYMTYPE::LST) {
        if (FIRST) ++FIRST->refs();
    } else {
        ++TEXT->refs;
    }
}
inline void CELL::drop() {
    if (!((1u << static_cast<int>(TAG)) & counted_tags)) return;
    if (TAG == SYMTYPE::LST) {
        if (FIRST) release(FIRST);
    } else {
        release(TEXT);
    }
}

inline std::string_view CELL::name() const {
    if (TAG == SYMTYPE::ID) return SYM->name->view();
    if (TAG == SYMTYPE::STRING || TAG == SYMTYPE::FILE_T) return TEXT->view();
    return {};
}

// Truth: NIL and the empty list are false, everything else is true.
inline bool is_false(const CELL& c) {
    return (c.TAG == SYMTYPE::SPEC && !c.BOOLVAL) || (c.TAG == SYMTYPE::LST && !c.FIRST);
}

// EQ of two values: symbols (interned, so equal names are the same symbol),
// operators and the constants T and NIL; anything else is never EQ.
inline bool is_eq(const CELL& a, const CELL& b) {
    if (a.TAG != b.TAG) return false;
    switch (a.TAG) {
    case SYMTYPE::ID: return a.SYM == b.SYM;
    case SYMTYPE::OP: return a.OPCODE == b.OPCODE;
    case SYMTYPE::SPEC: return a.BOOLVAL == b.BOOLVAL;
    default: return false;
    }
}

// Builds a list front to back in O(1) per element; the result is the same as
// appending with ADDTOLIST, which walks to the end each time.
class list_builder {
public:
    list_builder() = default;
    list_builder(const list_builder&) = delete;
    list_builder& operator=(const list_builder&) = delete;
    ~list_builder() { if (head_) release(head_); }

    void ADDTOLIST(CELL value);
    void append_node(CELLLIST* node);  // adopts node (its NEXT must be null)
    bool empty() const { return !head_; }
    CELLLIST* head() const { return head_; }
    CELL take();  // the LST cell; the builder is empty afterwards

private:
    CELLLIST* head_ = nullptr;
    CELLLIST* tail_ = nullptr;
};

// The bound on the memory held by list nodes and texts. Crossing it makes the
// evaluator's next stack check fail, which reports "Out of memory"; after the
// report a little room (an eighth of the bound) is given so the session can
// drop what it holds, and the bound is whole again once use falls below
// seven eighths of it.
constexpr size_t default_memory_limit = size_t{1} << 30;
void set_memory_limit(size_t bytes);
size_t memory_limit();
size_t live_value_bytes();
// True once after each crossing of the bound; widens the bound for the report.
bool take_memory_exhausted();
// Memory of values other than nodes and texts (the symbols), counted
// against the same bound.
void count_value_bytes(size_t bytes);
void uncount_value_bytes(size_t bytes);

// Length of a node chain.
inline size_t chain_length(const CELLLIST* p) {
    size_t n = 0;
    for (; p; p = p->NEXT) ++n;
    return n;
}

}  // namespace tarvo

namespace tarvo {

// Owns one reference to a node, such as a form just read.
class node_ref {
public:
    node_ref() = default;
    explicit node_ref(CELLLIST* p) : p_(p) {}
    node_ref(const node_ref&) = delete;
    node_ref& operator=(const node_ref&) = delete;
    node_ref(node_ref&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    node_ref& operator=(node_ref&& o) noexcept {
        if (this != &o) { reset(o.p_); o.p_ = nullptr; }
        return *this;
    }
    ~node_ref() { if (p_) release(p_); }

    CELLLIST* get() const { return p_; }
    CELLLIST* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    void reset(CELLLIST* p = nullptr) { if (p_) release(p_); p_ = p; }  // adopts p
    CELLLIST* take() { CELLLIST* p = p_; p_ = nullptr; return p; }

private:
    CELLLIST* p_ = nullptr;
};

}  // namespace tarvo
