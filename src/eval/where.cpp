#include "eval/where.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "eval/function_table.h"
#include "platform/big_stack.h"
#include "printer/printer.h"
#include "reader/reader.h"

namespace tarvo {

namespace {

static_assert(offsetof(parameter_frame<1>, bound) == sizeof(FUNCTABLE*) &&
                  offsetof(parameter_frame<8>, bound) == sizeof(FUNCTABLE*),
              "the function stands just before the first binding");

// A printed call is cut here already; the screen cuts it again to its width.
constexpr size_t longest_call = 1000;

uintptr_t address(const void* p) { return reinterpret_cast<uintptr_t>(p); }

// A call standing when the error was reported.
struct standing_call {
    uintptr_t at;                    // its place on the machine stack
    FUNCTABLE* entry;
    const VARTABLE* first = nullptr;  // its parameter records, in order
    int count = 0;
    const call_note* note = nullptr;
};

// The calls with parameters: their records lie on the machine stack, each
// call's in one array whose first record does not link to its neighbour.
void calls_by_bindings(const interp& I, std::vector<standing_call>& out) {
    const stack_extent stack = current_stack();
    const uintptr_t low = stack.low, high = stack.low + stack.size;
    int run = 0;  // records of the array seen so far, from the top
    const VARTABLE* above = nullptr;
    for (const VARTABLE* r = I.GLOBALVAR; r; above = r, r = r->next) {
        const uintptr_t at = address(r);
        if (at < low || at >= high) {
            run = 0;
            continue;
        }
        run = above && address(above) == at + sizeof(VARTABLE) ? run + 1 : 1;
        if (r->next && address(r->next) + sizeof(VARTABLE) == at) continue;  // not the first
        auto* entry = *reinterpret_cast<FUNCTABLE* const*>(at - sizeof(FUNCTABLE*));
        out.push_back({at, entry, r, run, nullptr});
        run = 0;
    }
}

std::string with_thousands(size_t n) {
    std::string digits = std::to_string(n);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

void add_value(std::string& s, const CELL& value) {
    if (s.size() >= longest_call) return;
    s += ' ';
    s += printed_form(value);
}

// The parameter after &REST, or null.
symbol* rest_parameter(const interp& I, const FUNCTABLE& f) {
    for (const CELLLIST* p = f.params.FIRST; p && p->NEXT; p = p->NEXT)
        if (p->VALUE.TAG == SYMTYPE::ID && p->VALUE.SYM == I.sym_rest && p->NEXT->VALUE.TAG == SYMTYPE::ID)
            return p->NEXT->VALUE.SYM;
    return nullptr;
}

// A parameter's value as an argument of the printed call: the rest
// parameter's list is spliced in, as its arguments were written.
void add_bound_value(std::string& s, const VARTABLE& r, const symbol* rest) {
    if (r.name == rest && r.value.TAG == SYMTYPE::LST) {
        for (const CELLLIST* e = r.value.FIRST; e; e = e->NEXT) add_value(s, e->VALUE);
    } else {
        add_value(s, r.value);
    }
}

// A noted call: the values its parameters were bound to, the rest spliced
// in; while they are not all bound yet, its arguments as written.
void add_noted_arguments(const interp& I, const call_note& note, std::string& s) {
    std::vector<const VARTABLE*> records;
    bool bound = true;
    if (note.locals) {
        for (const LOCALVAR* l = *note.locals; l; l = l->next) {
            if (!l->variable || !l->variable->on_stack()) bound = false;
            records.push_back(l->variable);
        }
    }
    if (!bound || (records.empty() && note.head && note.head->NEXT)) {
        if (note.head)
            for (const CELLLIST* a = note.head->NEXT; a; a = a->NEXT) add_value(s, a->VALUE);
        return;
    }
    const symbol* rest = rest_parameter(I, *note.entry);
    for (auto r = records.rbegin(); r != records.rend(); ++r) add_bound_value(s, **r, rest);
}

// A function's body as the at-line shows it when no smaller form is known.
std::string body_text(const FUNCTABLE& f) {
    std::string s = printed_form(f.body);
    if (s.size() > longest_call) s.resize(longest_call);
    return s;
}

std::string call_text(const interp& I, const standing_call& c) {
    std::string s = "(";
    s += c.entry->name->name->view();
    if (c.note) {
        add_noted_arguments(I, *c.note, s);
    } else {
        const symbol* rest = rest_parameter(I, *c.entry);
        for (int i = 0; i < c.count; ++i) add_bound_value(s, c.first[i], rest);
    }
    if (s.size() > longest_call) s.resize(longest_call);
    s += ')';
    return s;
}

// Whether the innermost call of the error still runs.
bool innermost_runs(const interp& I) {
    const where_record& w = I.where;
    if (w.innermost_noted) {
        for (const call_note* n = I.calls; n; n = n->below)
            if (n == w.innermost) return true;
        return false;
    }
    for (const VARTABLE* r = I.GLOBALVAR; r; r = r->next)
        if (r == w.innermost) return true;
    return false;
}

// Takes text as the record's form if it is the first one inside the innermost call.
template <typename Print>
void settle_form(interp& I, Print print) {
    where_record& w = I.where;
    if (!w.capture || w.form_settled || I.EXIT_CODE || I.THROWN) return;
    w.form_settled = true;
    if (w.innermost && !innermost_runs(I)) return;
    w.form = print();
    if (w.form.size() > longest_call) w.form.resize(longest_call);
}

}  // namespace

void capture_where(interp& I) {
    where_record& w = I.where;
    w.form.clear();
    w.body.clear();
    w.form_settled = false;
    w.innermost = nullptr;
    w.innermost_noted = false;
    w.calls.clear();
    w.call_at.clear();
    w.more_calls = 0;
    w.loads = I.loads;
    w.shown = false;

    std::vector<standing_call> calls;
    calls_by_bindings(I, calls);
    for (const call_note* n = I.calls; n; n = n->below) calls.push_back({address(n), n->entry, nullptr, 0, n});
    // A call runs below its caller on the stack: the innermost comes first.
    std::sort(calls.begin(), calls.end(),
              [](const standing_call& a, const standing_call& b) { return a.at < b.at; });
    // Only defined functions: a form run as a body has a function of its own.
    std::erase_if(calls, [](const standing_call& c) { return c.entry->name->function != c.entry; });
    if (calls.empty()) return;
    const standing_call& innermost = calls.front();
    w.innermost = innermost.note ? static_cast<const void*>(innermost.note) : innermost.first;
    w.innermost_noted = innermost.note != nullptr;
    w.body = body_text(*innermost.entry);
    const size_t shown = std::min(calls.size(), max_where_calls);
    for (size_t i = 0; i < shown; ++i) {
        w.calls.push_back(call_text(I, calls[i]));
        w.call_at.push_back(calls[i].at);
    }
    w.more_calls = calls.size() - shown;
}

void unwound_call(interp& I, FUNCTABLE* entry, const void* frame) {
    where_record& w = I.where;
    if (!w.capture || w.shown || I.EXIT_CODE || entry->name->function != entry) return;
    const uintptr_t at = address(frame);
    const size_t i = static_cast<size_t>(std::upper_bound(w.call_at.begin(), w.call_at.end(), at) - w.call_at.begin());
    if (i >= max_where_calls) {
        ++w.more_calls;
        return;
    }
    w.calls.insert(w.calls.begin() + static_cast<std::ptrdiff_t>(i), call_text(I, {at, entry}));
    w.call_at.insert(w.call_at.begin() + static_cast<std::ptrdiff_t>(i), at);
    if (w.calls.size() > max_where_calls) {
        w.calls.pop_back();
        w.call_at.pop_back();
        ++w.more_calls;
    }
    if (i == 0) {
        // The innermost call after all: a form noted from here on lies
        // outside it, and where none was found inside, its body stands.
        w.form_settled = true;
        if (w.form.empty()) w.body = body_text(*entry);
    }
}

void failed_form(interp& I, const CELL& form) {
    settle_form(I, [&] { return printed_form(form); });
}

void failed_call(interp& I, CELLLIST* head) {
    settle_form(I, [&] {
        std::string s = "(";
        for (const CELLLIST* n = head; n && s.size() < longest_call; n = n->NEXT) {
            if (n != head) s += ' ';
            s += printed_form(n->VALUE);
        }
        return s + ")";
    });
}

std::vector<std::string> where_lines(const where_record& w, bool with_files) {
    std::vector<std::string> lines;
    // A call that failed as a whole (its argument count) is said once.
    const std::string& at = w.form.empty() ? w.body : w.form;
    if (!at.empty() && (w.calls.empty() || w.calls.front() != at)) lines.push_back("at " + at);
    for (const std::string& c : w.calls) lines.push_back("in " + c);
    if (w.more_calls > 0) lines.push_back("... " + with_thousands(w.more_calls) + " more");
    if (with_files) {
        for (size_t i = w.loads.size(); i-- > 0;) {
            const load_level& l = w.loads[i];
            std::string line = i + 1 == w.loads.size() ? "file " : "loaded from ";
            lines.push_back(line + l.name + " line " + std::to_string(l.form_line));
        }
    }
    return lines;
}

std::string cut_to_width(std::string line, size_t width) {
    if (width == 0 || line.size() <= width) return line;
    line.resize(width > 3 ? width - 3 : 0);
    return line + "...";
}

namespace {

// The width the lines may take: one column short of the terminal's, so that
// a full line does not wrap.
size_t line_width(const interp& I) {
    constexpr size_t indent = 2;
    size_t columns = I.con.columns();
    if (columns == 0) columns = 80;
    return columns > indent + 1 ? columns - indent - 1 : 1;
}

void write_lines(interp& I, const std::vector<std::string>& lines) {
    const size_t width = line_width(I);
    for (const std::string& line : lines) {
        I.con.write("  ");
        I.con.write(cut_to_width(line, width));
        I.con.write("\r\n");
    }
}

}  // namespace

void show_where(interp& I) {
    where_record& w = I.where;
    if (w.shown || !I.con.edits_lines()) return;
    w.shown = true;
    write_lines(I, where_lines(w, true));
}

void show_reader_where(interp& I) {
    if (!I.con.edits_lines()) return;
    I.where.shown = true;  // the place in the text says it all
    std::string line;
    if (I.INPUTFILE == 0) {
        line = "at column " + std::to_string(I.keyboard_pos);
    } else {
        if (!I.loads.empty()) line = "at " + I.loads.back().name + " ";
        else line = "at ";
        line += "line " + std::to_string(look_line(I)) + " column " +
                std::to_string(I.FILES[I.INPUTFILE].FILEVAR.last_column());
    }
    write_lines(I, {line});
}

}  // namespace tarvo
