// The operator table: one handler for each of the 76 operator codes.
#include <array>

#include "builtins/builtins.h"
#include "builtins/fast_paths.h"
#include "eval/eval.h"
#include "eval/forms.h"
#include "persist/persist.h"
#include "streams/streams.h"
#include "values/errors.h"
#include "values/interp.h"

namespace tarvo {

namespace {

// The operators that read their operands as written (special forms, and
// those taking keywords or literal texts) are kept in that shape here.
using syntax_handler = void (*)(interp& I, CELLLIST* args, CELL& result);

template <syntax_handler F>
void as_written(interp& I, operands args, CELL& result) { F(I, args.node(), result); }

constexpr operator_entry evaluating(handler run) { return {run, true}; }
template <syntax_handler F>
constexpr operator_entry reading() { return {as_written<F>, false}; }

void nothing(interp&, CELLLIST*, CELL&) {}  // result unchanged

void do_terpri(interp& I, CELLLIST*, CELL&) { I.con.write("\r\n"); }  // always the screen
void do_return(interp& I, CELLLIST*, CELL&) { I.BREAK = true; }
void do_quit(interp& I, CELLLIST*, CELL&) { I.STOP = true; }
void no_backquote(interp& I, CELLLIST*, CELL&) { ERROR(I, "No BACKQUOTE to match"); }

template <OPCODES op>
void compute(interp& I, operands args, CELL& result) { compute_fast<op>(I, args, result); }
template <OPCODES op>
void relation(interp& I, operands args, CELL& result) { relation_fast<op>(I, args, result); }

void backquote(interp& I, CELLLIST* args, CELL& result) { BACKQUOTE(I, args, result, false); }
void defun(interp& I, CELLLIST* args, CELL& result) { DEFUN(I, args, result, false); }
void defmacro(interp& I, CELLLIST* args, CELL& result) { DEFUN(I, args, result, true); }
void eval_do(interp& I, CELLLIST* args, CELL& result) { EVAL_DO(I, args, result, false); }
void eval_do_star(interp& I, CELLLIST* args, CELL& result) { EVAL_DO(I, args, result, true); }
void refresh(interp& I, CELLLIST*, CELL&) { REFRESH(I); }
void unload_font(interp& I, CELLLIST*, CELL&) { UNLOAD_FONT(I); }
void unload_keyb(interp& I, CELLLIST*, CELL&) { UNLOAD_KEYB(I); }

constexpr std::array<operator_entry, opcode_count> table = {
    reading<nothing>(),                // **
    reading<nothing>(),                // ***
    evaluating(compute<OPCODES::PLUS>), // +
    evaluating(compute<OPCODES::TIMES>), // *
    evaluating(compute<OPCODES::MINUS>), // -
    evaluating(compute<OPCODES::SLASH>), // /
    evaluating(DO_RANDOM),             // RANDOM
    reading<SETQ>(),                   // SETQ
    reading<FORMAT>(),                 // FORMAT
    evaluating(EVAL_PRINT),            // PRINT
    evaluating(PRINC),                 // PRINC
    reading<do_terpri>(),              // TERPRI
    reading<READLINE>(),               // READ-LINE
    reading<EVAL_READ>(),              // READ
    evaluating(WRITELINE),             // WRITE-LINE
    evaluating(EVAL_WRITE),            // WRITE
    evaluating(TYPE_OF),               // TYPE-OF
    reading<DOTIMES>(),                // DOTIMES
    reading<DOLIST>(),                 // DOLIST
    reading<DOLIST>(),                 // DOLOOP
    reading<LOOP>(),                   // LOOP
    reading<do_return>(),              // RETURN
    reading<QUOTE>(),                  // QUOTE
    reading<backquote>(),              // BACKQUOTE
    reading<no_backquote>(),           // COMMA
    reading<no_backquote>(),           // COMMA-AT
    reading<defun>(),                  // DEFUN
    reading<defmacro>(),               // DEFMACRO
    reading<LOAD>(),                   // LOAD
    reading<do_quit>(),                // QUIT
    reading<do_quit>(),                // BYE
    evaluating(CAR),                   // CAR
    evaluating(CDR),                   // CDR
    evaluating(CONS),                  // CONS
    evaluating(FUNC_EVAL),             // EVAL
    evaluating(MAKE_LIST),             // LIST
    reading<LET>(),                    // LET
    reading<LET_STAR>(),               // LET*
    evaluating(relation<OPCODES::NUM_EQ>), // =
    evaluating(relation<OPCODES::NUM_NE>), // /=
    evaluating(relation<OPCODES::NUM_LT>), // <
    evaluating(relation<OPCODES::NUM_GT>), // >
    evaluating(relation<OPCODES::NUM_LE>), // <=
    evaluating(relation<OPCODES::NUM_GE>), // >=
    evaluating(relation<OPCODES::EQ>), // EQ
    reading<STR_EQ>(),                 // STRING=
    reading<STR_NE>(),                 // STRING/=
    reading<STR_GT>(),                 // STRING>
    reading<STR_LT>(),                 // STRING<
    evaluating(BOUNDP),                // BOUNDP
    reading<EVAL_IF>(),                // IF
    reading<EVAL_COND>(),              // COND
    evaluating(DO_SQRT),               // SQRT
    evaluating(DO_SIN),                // SIN
    evaluating(DO_COS),                // COS
    reading<nothing>(),                // HELP
    evaluating(COERCE),                // COERCE
    reading<OPENFILE>(),               // OPEN
    reading<CLOSEFILE>(),              // CLOSE
    evaluating(SPELLING),              // SYMBOL-NAME
    evaluating(MAKESYMBOL),            // MAKE-SYMBOL
    reading<LAMBDA>(),                 // LAMBDA
    reading<CATCH>(),                  // CATCH
    reading<THROW>(),                  // THROW
    reading<WRITEFUNC>(),              // WRITE-FUNC
    reading<SAVEFUNC>(),               // SAVE-FUNC
    reading<INITFILE>(),               // INIT-FILE
    reading<SAVEFUNC>(),               // SF
    reading<refresh>(),                // REFRESH
    reading<eval_do>(),                // DO
    reading<eval_do_star>(),           // DO*
    reading<LOAD_FONT>(),              // LOAD-FONT
    reading<nothing>(),                // LOAD-KEYB: LOAD-FONT loads the layout with the font
    reading<unload_font>(),            // UNLOAD-FONT
    reading<unload_keyb>(),            // UNLOAD-KEYB
    evaluating(DO_EXP),                // EXP
};

}  // namespace

const std::array<operator_entry, opcode_count> operator_table = table;

}  // namespace tarvo
