// The operator table: one handler for each of the 76 operator codes.
#include <array>

#include "builtins/builtins.h"
#include "builtins/fast_paths.h"
#include "builtins/help.h"
#include "builtins/specialised.h"
#include "eval/eval.h"
#include "eval/forms.h"
#include "persist/persist.h"
#include "streams/streams.h"
#include "values/errors.h"
#include "values/interp.h"

namespace tarvo {

// Never defined: reaching it while the table is placed at compile time is the error.
void operator_missing_or_doubled();

namespace {

// The operators that read their operands as written (special forms, and
// those taking keywords or literal texts) are kept in that shape here.
using syntax_handler = void (*)(interp& I, CELLLIST* args, CELL& result);

// Passes the operands unevaluated as args.node(), so the wrapped handler decides what, if
// anything, to evaluate.
template <syntax_handler F>
void as_written(interp& I, operands args, CELL& result) { F(I, args.node(), result); }

// Entries made here carry true in their second field, and those made by reading carry false.
// specialise stays null for operators that have no specialiser.
constexpr operator_entry evaluating(handler run, code_specialiser specialise = nullptr) {
    return {run, true, specialise};
}
// Each distinct F gets its own as_written instantiation, with false and no specialiser.
template <syntax_handler F>
constexpr operator_entry reading() { return {as_written<F>, false, nullptr}; }

// Used for STAR2, STAR3 and LOAD_KEYB.
void nothing(interp&, CELLLIST*, CELL&) {}  // result unchanged

// TERPRI never goes to an output stream, so a :STREAM redirection does not affect it.
void do_terpri(interp& I, CELLLIST*, CELL&) { I.con.write("\r\n"); }  // always the screen
// Only the flag is set; the handler returns normally and result is unchanged.
void do_return(interp& I, CELLLIST*, CELL&) { I.BREAK = true; }
// QUIT and BYE both map here.
void do_quit(interp& I, CELLLIST*, CELL&) { I.STOP = true; }
// COMMA and COMMA_AT both map here.
void no_backquote(interp& I, CELLLIST*, CELL&) { ERROR(I, "No BACKQUOTE to match"); }

// One instantiation per arithmetic opcode: PLUS, TIMES, MINUS and SLASH.
template <OPCODES op>
void compute(interp& I, operands args, CELL& result) { compute_fast<op>(I, args, result); }
template <OPCODES op>
void relation(interp& I, operands args, CELL& result) { relation_fast<op>(I, args, result); }

// These wrappers fix the trailing flag, so one shared routine serves two operators. For example,
// defun and defmacro differ only in passing false or true to DEFUN, as eval_do and eval_do_star do
// for EVAL_DO.
void backquote(interp& I, CELLLIST* args, CELL& result) { BACKQUOTE(I, args, result, false); }
void defun(interp& I, CELLLIST* args, CELL& result) { DEFUN(I, args, result, false); }
void defmacro(interp& I, CELLLIST* args, CELL& result) { DEFUN(I, args, result, true); }
void eval_do(interp& I, CELLLIST* args, CELL& result) { EVAL_DO(I, args, result, false); }
void eval_do_star(interp& I, CELLLIST* args, CELL& result) { EVAL_DO(I, args, result, true); }
// These ignore their operands and result.
void refresh(interp& I, CELLLIST*, CELL&) { REFRESH(I); }
void unload_font(interp& I, CELLLIST*, CELL&) { UNLOAD_FONT(I); }
void unload_keyb(interp& I, CELLLIST*, CELL&) { UNLOAD_KEYB(I); }

// Each operator with its code: the table below is placed from these pairs,
// so an operator missing, doubled or out of its place stops the build.
struct coded_entry {
    // The index this entry takes in the placed table.
    OPCODES op;
    operator_entry entry;
};

// The order here need not follow the opcode order, because place puts each entry at its op.
// Several opcodes share a handler: DOLOOP with DOLIST, SF with SAVE_FUNC, BYE with QUIT, and
// COMMA_AT with COMMA.
constexpr coded_entry entries[] = {
    {OPCODES::STAR2, reading<nothing>()},
    {OPCODES::STAR3, reading<nothing>()},
    {OPCODES::PLUS, evaluating(compute<OPCODES::PLUS>, specialise_arith<OPCODES::PLUS>)},
    {OPCODES::TIMES, evaluating(compute<OPCODES::TIMES>, specialise_arith<OPCODES::TIMES>)},
    {OPCODES::MINUS, evaluating(compute<OPCODES::MINUS>, specialise_arith<OPCODES::MINUS>)},
    {OPCODES::SLASH, evaluating(compute<OPCODES::SLASH>)},
    {OPCODES::RANDOM, evaluating(DO_RANDOM)},
    {OPCODES::SETQ, reading<SETQ>()},
    {OPCODES::FORMAT, reading<FORMAT>()},
    {OPCODES::PRINT, evaluating(EVAL_PRINT)},
    {OPCODES::PRINC, evaluating(PRINC)},
    {OPCODES::TERPRI, reading<do_terpri>()},
    {OPCODES::READ_LINE, reading<READLINE>()},
    {OPCODES::READ, reading<EVAL_READ>()},
    {OPCODES::WRITE_LINE, evaluating(WRITELINE)},
    {OPCODES::WRITE, evaluating(EVAL_WRITE)},
    {OPCODES::TYPE_OF, evaluating(TYPE_OF, specialise_type_of)},
    {OPCODES::DOTIMES, reading<DOTIMES>()},
    {OPCODES::DOLIST, reading<DOLIST>()},
    {OPCODES::DOLOOP, reading<DOLIST>()},
    {OPCODES::LOOP, reading<LOOP>()},
    {OPCODES::RETURN, reading<do_return>()},
    {OPCODES::QUOTE, reading<QUOTE>()},
    {OPCODES::BACKQUOTE, reading<backquote>()},
    {OPCODES::COMMA, reading<no_backquote>()},
    {OPCODES::COMMA_AT, reading<no_backquote>()},
    {OPCODES::DEFUN, reading<defun>()},
    {OPCODES::DEFMACRO, reading<defmacro>()},
    {OPCODES::LOAD, reading<LOAD>()},
    {OPCODES::QUIT, reading<do_quit>()},
    {OPCODES::BYE, reading<do_quit>()},
    {OPCODES::CAR, evaluating(CAR, specialise_part<OPCODES::CAR>)},
    {OPCODES::CDR, evaluating(CDR, specialise_part<OPCODES::CDR>)},
    {OPCODES::CONS, evaluating(CONS, specialise_cons)},
    {OPCODES::EVAL, evaluating(FUNC_EVAL)},
    {OPCODES::LIST, evaluating(MAKE_LIST, specialise_list)},
    {OPCODES::LET, reading<LET>()},
    {OPCODES::LET_STAR, reading<LET_STAR>()},
    {OPCODES::NUM_EQ, evaluating(relation<OPCODES::NUM_EQ>, specialise_relation<OPCODES::NUM_EQ>)},
    {OPCODES::NUM_NE, evaluating(relation<OPCODES::NUM_NE>, specialise_relation<OPCODES::NUM_NE>)},
    {OPCODES::NUM_LT, evaluating(relation<OPCODES::NUM_LT>, specialise_relation<OPCODES::NUM_LT>)},
    {OPCODES::NUM_GT, evaluating(relation<OPCODES::NUM_GT>, specialise_relation<OPCODES::NUM_GT>)},
    {OPCODES::NUM_LE, evaluating(relation<OPCODES::NUM_LE>, specialise_relation<OPCODES::NUM_LE>)},
    {OPCODES::NUM_GE, evaluating(relation<OPCODES::NUM_GE>, specialise_relation<OPCODES::NUM_GE>)},
    {OPCODES::EQ, evaluating(relation<OPCODES::EQ>, specialise_eq)},
    {OPCODES::STRING_EQ, reading<STR_EQ>()},
    {OPCODES::STRING_NE, reading<STR_NE>()},
    {OPCODES::STRING_GT, reading<STR_GT>()},
    {OPCODES::STRING_LT, reading<STR_LT>()},
    {OPCODES::BOUNDP, evaluating(BOUNDP)},
    {OPCODES::IF, reading<EVAL_IF>()},
    {OPCODES::COND, reading<EVAL_COND>()},
    {OPCODES::SQRT, evaluating(DO_SQRT)},
    {OPCODES::SIN, evaluating(DO_SIN)},
    {OPCODES::COS, evaluating(DO_COS)},
    {OPCODES::HELP, reading<DO_HELP>()},
    {OPCODES::COERCE, evaluating(COERCE, specialise_coerce)},
    {OPCODES::OPEN, reading<OPENFILE>()},
    {OPCODES::CLOSE, reading<CLOSEFILE>()},
    {OPCODES::SYMBOL_NAME, evaluating(SPELLING)},
    {OPCODES::MAKE_SYMBOL, evaluating(MAKESYMBOL)},
    {OPCODES::LAMBDA, reading<LAMBDA>()},
    {OPCODES::CATCH, reading<CATCH>()},
    {OPCODES::THROW, reading<THROW>()},
    {OPCODES::WRITE_FUNC, reading<WRITEFUNC>()},
    {OPCODES::SAVE_FUNC, reading<SAVEFUNC>()},
    {OPCODES::INIT_FILE, reading<INITFILE>()},
    {OPCODES::SF, reading<SAVEFUNC>()},
    {OPCODES::REFRESH, reading<refresh>()},
    {OPCODES::DO, reading<eval_do>()},
    {OPCODES::DO_STAR, reading<eval_do_star>()},
    {OPCODES::LOAD_FONT, reading<LOAD_FONT>()},
    {OPCODES::LOAD_KEYB, reading<nothing>()},  // LOAD-FONT loads the layout with the font
    {OPCODES::UNLOAD_FONT, reading<unload_font>()},
    {OPCODES::UNLOAD_KEYB, reading<unload_keyb>()},
    {OPCODES::EXP, evaluating(DO_EXP)},
};

// Being consteval, place runs only at compile time. Reaching the undefined
// operator_missing_or_doubled cannot be evaluated as a constant, so the build fails. For example,
// if TIMES were listed twice, filled[TIMES] is already true on its second visit and the call is
// reached.
consteval std::array<operator_entry, opcode_count> place(const coded_entry (&list)[std::size(entries)]) {
    std::array<operator_entry, opcode_count> placed{};
    // Filled slots are counted apart: a sanitizer build cannot compare
    // function addresses at compile time.
    std::array<bool, opcode_count> filled{};
    for (const coded_entry& e : list) {
        // An op at or beyond opcode_count would index outside filled, which constant evaluation
        // also rejects.
        const size_t at = static_cast<size_t>(e.op);
        if (filled[at]) operator_missing_or_doubled();
        filled[at] = true;
        placed[at] = e.entry;
    }
    // A second pass catches any opcode that no entry named.
    for (bool f : filled)
        if (!f) operator_missing_or_doubled();
    return placed;
}

// The initialiser calls the consteval place, so every check above has run before the program is
// built.
constexpr std::array<operator_entry, opcode_count> table = place(entries);

}  // namespace

// This is the table the rest of the program sees, copied from the checked compile-time table.
const std::array<operator_entry, opcode_count> operator_table = table;

}  // namespace tarvo
