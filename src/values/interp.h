// All of the interpreter's state, in one object.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/code_page.h"
#include "platform/console.h"
#include "values/cell.h"
#include "values/file_slots.h"
#include "values/symbols.h"
#include "values/tables.h"

namespace tarvo {

struct interp;
struct CATCHENTRY;  // an active CATCH tag
struct VARTABLE;
struct LOCALVAR;
struct FUNCTABLE;  // a user function or macro

// A file LOAD is running, and the line where its form being run starts.
struct load_level {
    std::string name;
    size_t form_line = 0;
};

// A call of a user function that notes itself while it runs (the calls
// with parameters of their own are found by their bindings instead).
struct call_note {
    call_note* below;
    FUNCTABLE* entry;
    CELLLIST* head;           // the name's node of the call as written, or null
    LOCALVAR* const* locals;  // the bindings the call made, or null
};

// Where the first error of a top-level step happened, for the lines shown
// after its message: gathered while the frames stand, as text.
struct where_record {
    // Gathers the calls; null where nobody shows the lines.
    void (*capture)(interp& I) = nullptr;
    std::string form;                // the innermost form known to have failed
    std::string body;                // else the innermost call's body
    bool form_settled = false;       // form is final (found, or past the innermost call)
    const void* innermost = nullptr; // the innermost call's bindings or note
    bool innermost_noted = false;    // innermost is a call_note
    std::vector<std::string> calls;  // innermost first
    std::vector<uintptr_t> call_at;  // where each of calls stands on the machine stack
    size_t more_calls = 0;           // calls left out of calls
    std::vector<load_level> loads;   // the files being loaded, outermost first
    bool shown = false;
};

// The symbols of a table of names, one per type, indexed by type.
std::array<symbol*, type_count> make_type_symbols(symbol_table& symbols,
                                                  const std::array<std::string_view, type_count>& names);

// At most this many unfinished lists of one form report their missing ")".
constexpr int max_list_end_reports = 16;

struct interp {
    explicit interp(console& screen) : con(screen) {}
    interp(const interp&) = delete;
    interp& operator=(const interp&) = delete;
    ~interp();

    console& con;
    symbol_table symbols;

    // Session
    CELL RESULT;
    CELL PREVIOUSRES[4];  // 1..3 used: 1 is the newest value
    bool STOP = false;
    bool EXIT_CODE = true;  // no error reported in this top-level step
    int16_t COUNTER = 0;
    int exit_status = 0;     // what the process ends with
    // The image in temp stands as it is (REFRESH wrote it, or a restore was
    // cut short): the end of the session writes no state.
    bool session_saved = false;
    std::vector<std::string> args;  // command-line arguments after the program name
    // The installed tarvo.lib, run when the working folder holds none; empty
    // when this program was not installed (a build folder).
    std::string installed_library;
    // The code page the saved image records for the restarted session: the
    // one in use, or the one LOAD-FONT or UNLOAD-FONT switches to.
    std::string restart_code_page{default_code_page};
    // Tests only: each top-level form runs as the analysed body of a function
    // without parameters, to show that both ways give the same screen.
    bool forms_as_bodies = false;
    // Set while a file of forms runs as a program: error messages go here
    // instead of onto the screen, and the session's error markers are left out.
    std::function<void(std::string_view)> error_report;

    // Reader
    uint8_t LOOK = ' ';
    bool UPCASEON = true;
    std::string keyboard_line;  // the current keyboard line with its CR LF
    size_t keyboard_pos = 0;
    bool keyboard_ended = false;
    // What the form being read holds open, for the prompt of a further line
    // typed at a terminal.
    int open_lists = 0;
    int open_prefixes = 0;  // quote prefixes waiting for their form
    bool string_open = false;
    bool between_forms = false;  // the session skips blanks before its next form
    // A Ctrl-C at a terminal abandoned the form being typed: the keyboard
    // yields the end of input until the session takes that.
    bool typing_abandoned = false;
    int list_end_reports = 0;  // how many unfinished lists of this form said ")" Expected
    std::vector<load_level> loads;  // the files LOAD is running, outermost first

    // Evaluator
    bool THROWN = false;
    bool BREAK = false;
    CATCHENTRY* GLOBALRESULT = nullptr;
    VARTABLE* GLOBALVAR = nullptr;
    FUNCTABLE* FUNCTAB = nullptr;
    call_note* calls = nullptr;  // the innermost noted call
    where_record where;
    // Evaluation stops with an error below this address. A Ctrl-C or the
    // memory bound raises it to the top for one check (platform/interrupts.h).
    std::atomic<uintptr_t> stack_limit{0};
    std::mt19937 random_generator{20050101u};  // fixed seed: every start draws the same numbers

    // Streams
    file_slots FILES;
    int16_t INPUTFILE = 0;
    int16_t OUTPUTFILE = 0;
    int16_t FILEID = 0;
    int16_t DESKFILEID = 0;
    bool ASSIGNEDDESKTOP = false;

    // Recycled records, so binding and unbinding allocate nothing in the steady state.
    VARTABLE* free_vars = nullptr;
    std::vector<VARTABLE*> var_blocks;  // where the records come from, freed at the end
    LOCALVAR* free_locals = nullptr;
    // Records passed over to find the one above a binding that ends below the
    // top: 0 while bindings end in order (tests read it).
    size_t records_walked = 0;

    // Frequently used identifiers.
    symbol* sym_optional = symbols.intern("&OPTIONAL");
    symbol* sym_rest = symbols.intern("&REST");
    symbol* sym_anonym = symbols.intern("ANONYM:");
    symbol* sym_stream = symbols.intern(":STREAM");
    // The names TYPE-OF answers with, and the names COERCE reads, by type.
    const std::array<symbol*, type_count> type_of_symbols = make_type_symbols(symbols, type_of_names);
    const std::array<symbol*, type_count> type_symbols = make_type_symbols(symbols, TYPENAMES);
};

// True once an error was reported or a THROW is unwinding: a form then
// evaluates nothing more and ends. The one test of it, everywhere.
inline bool halted(const interp& I) { return !I.EXIT_CODE || I.THROWN; }

// The name TYPE-OF gives a value of tag: made once, at start-up.
inline symbol* type_name(const interp& I, SYMTYPE tag) { return I.type_of_symbols[static_cast<size_t>(tag)]; }

// The current input, with the reader's look-ahead, switched for one scope:
// whatever the scope leaves, the interrupted input reads on from the
// character it had seen.
class input_switch {
public:
    input_switch(interp& I, int16_t slot) : I_(I), slot_(I.INPUTFILE), look_(I.LOOK) { I.INPUTFILE = slot; }
    ~input_switch() {
        I_.INPUTFILE = slot_;
        I_.LOOK = look_;
    }
    input_switch(const input_switch&) = delete;
    input_switch& operator=(const input_switch&) = delete;

private:
    interp& I_;
    int16_t slot_;
    uint8_t look_;
};

// The current output switched for one scope.
class output_switch {
public:
    output_switch(interp& I, int16_t slot) : I_(I), slot_(I.OUTPUTFILE) { I.OUTPUTFILE = slot; }
    ~output_switch() { I_.OUTPUTFILE = slot_; }
    output_switch(const output_switch&) = delete;
    output_switch& operator=(const output_switch&) = delete;

private:
    interp& I_;
    int16_t slot_;
};

// The stack check failed at frame: reports why (a Ctrl-C, a termination,
// the memory bound or the stack itself) and returns true, or returns false
// when nothing is wrong after all.
bool stack_check_failed(interp& I, uintptr_t frame);

// True when the process stack is nearly used up, or the evaluation is to be
// abandoned; reports the error then. Every routine that recurses on values
// or forms calls it, and so does every pass of a loop.
inline bool stack_exhausted(interp& I) {
    uintptr_t frame = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    if (frame >= I.stack_limit.load(std::memory_order_relaxed)) [[likely]]
        return false;
    return stack_check_failed(I, frame);
}

}  // namespace tarvo
