#include "printer/printer.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "values/errors.h"
#include "values/interp.h"
#include "values/tables.h"

namespace tarvo {

std::string format_float(double x) {
    if (x == 0) return " 0.000000000000000E+000";
    if (std::isnan(x)) return " NAN";
    if (std::isinf(x)) return x < 0 ? "-INF" : " INF";
    // glibc writes the exact decimal expansion, so rounding the digits
    // ourselves gives 16 significant digits with halves rounded up.
    char buf[128];
    std::snprintf(buf, sizeof buf, "%.60e", std::fabs(x));
    std::string digits;
    const char* q = buf;
    for (; *q && *q != 'e'; ++q)
        if (*q != '.') digits.push_back(*q);
    int exponent = std::atoi(q + 1);
    std::string d = digits.substr(0, 16);
    if (digits[16] >= '5') {
        int i = 15;
        while (i >= 0 && d[static_cast<size_t>(i)] == '9') d[static_cast<size_t>(i--)] = '0';
        if (i >= 0) {
            ++d[static_cast<size_t>(i)];
        } else {
            d = "1000000000000000";
            ++exponent;
        }
    }
    char out[64];
    std::snprintf(out, sizeof out, "%c%c.%sE%c%03d", x < 0 ? '-' : ' ', d[0], d.c_str() + 1,
                  exponent < 0 ? '-' : '+', std::abs(exponent));
    return out;
}

namespace {

// The printed form goes to a std::string or to gathered output alike.
struct string_sink {
    std::string& text;
    void add(std::string_view s) { text += s; }
    void add(char c) { text.push_back(c); }
    void add_fixnum(int16_t n) {
        char digits[longest_fixnum];
        text.append(digits, write_fixnum(digits, n));
    }
};

template <typename Sink>
[[gnu::noinline]] void append_other_atom(Sink& out, const CELL& c) {
    switch (c.TAG) {
    case SYMTYPE::FIXNUM: out.add_fixnum(c.INTVAL); break;
    case SYMTYPE::CHAR: out.add("#\\"); out.add(static_cast<char>(c.CHARVAL)); break;
    case SYMTYPE::ID: out.add(c.SYM->name->view()); break;
    case SYMTYPE::OP: out.add(keyword(c.OPCODE)); break;
    case SYMTYPE::SPEC: out.add(c.BOOLVAL ? "T" : "NIL"); break;
    case SYMTYPE::FLOAT: out.add(format_float(c.FLOATVAL)); break;
    case SYMTYPE::RATIO:
        out.add_fixnum(c.NUMER());
        out.add('/');
        out.add_fixnum(c.DENOM());
        break;
    case SYMTYPE::STRING: {
        // Printed as one counted string: a long string loses its closing quote.
        std::string_view body = c.TEXT->view();
        out.add('"');
        if (body.size() + 1 >= max_text) {
            out.add(body.substr(0, max_text - 1));
        } else {
            out.add(body);
            out.add('"');
        }
        break;
    }
    case SYMTYPE::FILE_T: out.add(c.TEXT->view()); break;
    default: break;  // NULL, STRUCT and ARRAY print as nothing
    }
}

// The commonest atom, a FIXNUM, is written in line.
template <typename Sink>
void append_atom(Sink& out, const CELL& c) {
    if (c.TAG == SYMTYPE::FIXNUM) out.add_fixnum(c.INTVAL);
    else append_other_atom(out, c);
}

// The lists being printed, innermost last. Any depth of nesting prints; the
// first levels live here and cost no allocation.
class open_lists {
public:
    struct frame {
        const CELLLIST* next;
        bool first;
    };
    bool empty() const { return depth_ == 0; }
    frame& back() { return depth_ <= shallow ? near_[depth_ - 1] : far_.back(); }
    void push(frame f) {
        if (depth_ < shallow) near_[depth_] = f;
        else far_.push_back(f);
        ++depth_;
    }
    void pop() {
        if (depth_ > shallow) far_.pop_back();
        --depth_;
    }

private:
    static constexpr size_t shallow = 16;
    frame near_[shallow];
    std::vector<frame> far_;
    size_t depth_ = 0;
};

template <typename Sink>
void print_list(Sink& out, const CELL& c) {
    out.add('(');
    // The atoms before the first nested list, which are all of a flat list,
    // are printed straight.
    const CELLLIST* n = c.FIRST;
    for (; n && n->VALUE.TAG != SYMTYPE::LST; n = n->NEXT) {
        if (n != c.FIRST) out.add(' ');
        append_atom(out, n->VALUE);
    }
    if (!n) {
        out.add(')');
        return;
    }
    // The rest is walked with an explicit stack: any depth of nesting prints.
    open_lists open;
    open.push({n, n == c.FIRST});
    while (!open.empty()) {
        open_lists::frame& f = open.back();
        if (!f.next) {
            out.add(')');
            open.pop();
            continue;
        }
        if (!f.first) out.add(' ');
        f.first = false;
        const CELLLIST* n = f.next;
        f.next = n->NEXT;
        if (n->VALUE.TAG == SYMTYPE::LST) {
            out.add('(');
            open.push({n->VALUE.FIRST, true});  // f is not used after this
        } else {
            append_atom(out, n->VALUE);
        }
    }
}

template <typename Sink>
void print_to(Sink& out, const CELL& c) {
    if (c.TAG == SYMTYPE::LST) print_list(out, c);
    else append_atom(out, c);
}

}  // namespace

std::string printed_form(const CELL& c) {
    std::string text;
    string_sink out{text};
    print_to(out, c);
    return text;
}

void print_into(gathered_output& out, const CELL& c) { print_to(out, c); }

void gathered_output::aim() {
    file_ = nullptr;
    at_ = text_;
    room_ = sizeof text_;
    if (I_.OUTPUTFILE == 0) return;
    text_file& f = I_.FILES[I_.OUTPUTFILE].FILEVAR;
    std::span<char> free = f.room();
    // Too little room: gathered here, and the stream writes its buffer out
    // when it is handed on.
    if (free.size() < sizeof text_) return;
    file_ = &f;
    at_ = free.data();
    room_ = free.size();
}

void gathered_output::put_gathered() { put_text(I_, std::string_view(text_, size_)); }

void gathered_output::add_long(std::string_view s) {
    hand_on();
    if (s.size() > room_) {
        put_text(I_, s);
        aim();  // the stream's free end has moved
    } else {
        add(s);
    }
}

namespace {

// Kept out of put_text, which runs for every piece of every line.
[[gnu::noinline]] void report_failed_write(interp& I, const text_file& f) {
    // One message per failing operation: the first failed write reports it.
    if (I.EXIT_CODE) report_file_error(I, "write to", f.path(), f);
}

}  // namespace

bool write_current(interp& I, std::string_view s) {
    if (I.OUTPUTFILE == 0) {
        I.con.write(s);
        return true;
    }
    return I.FILES[I.OUTPUTFILE].FILEVAR.write(s);
}

void put_text(interp& I, std::string_view s) {
    if (!write_current(I, s)) [[unlikely]]
        report_failed_write(I, I.FILES[I.OUTPUTFILE].FILEVAR);
}

void PRINT(interp& I, const CELL& c) {
    gathered_output out(I);
    print_into(out, c);
}

}  // namespace tarvo
