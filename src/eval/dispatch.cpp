// The operator table: one handler for each of the 76 operator codes.
#include <array>

#include "builtins/builtins.h"
#include "builtins/fast_paths.h"
#include "driver/errors.h"
#include "eval/eval.h"
#include "eval/forms.h"
#include "persist/persist.h"
#include "streams/streams.h"
#include "values/interp.h"

namespace tarvo {

namespace {

void nothing(interp&, CELLLIST*, CELL&) {}  // result unchanged

void do_terpri(interp& I, CELLLIST*, CELL&) { I.con.write("\r\n"); }  // always the screen
void do_return(interp& I, CELLLIST*, CELL&) { I.BREAK = true; }
void do_quit(interp& I, CELLLIST*, CELL&) { I.STOP = true; }
void no_backquote(interp& I, CELLLIST*, CELL&) { ERROR(I, "No BACKQUOTE to match"); }

template <OPCODES op>
void compute(interp& I, CELLLIST* args, CELL& result) { compute_fast<op>(I, args, result); }
template <OPCODES op>
void relation(interp& I, CELLLIST* args, CELL& result) { relation_fast<op>(I, args, result); }

void backquote(interp& I, CELLLIST* args, CELL& result) { BACKQUOTE(I, args, result, false); }
void defun(interp& I, CELLLIST* args, CELL& result) { DEFUN(I, args, result, false); }
void defmacro(interp& I, CELLLIST* args, CELL& result) { DEFUN(I, args, result, true); }
void eval_do(interp& I, CELLLIST* args, CELL& result) { EVAL_DO(I, args, result, false); }
void eval_do_star(interp& I, CELLLIST* args, CELL& result) { EVAL_DO(I, args, result, true); }
void refresh(interp& I, CELLLIST*, CELL&) { REFRESH(I); }
void unload_font(interp& I, CELLLIST*, CELL&) { UNLOAD_FONT(I); }
void unload_keyb(interp& I, CELLLIST*, CELL&) { UNLOAD_KEYB(I); }

constexpr std::array<handler, opcode_count> table = {
    nothing,                       // **
    nothing,                       // ***
    compute<OPCODES::PLUS>,        // +
    compute<OPCODES::TIMES>,       // *
    compute<OPCODES::MINUS>,       // -
    compute<OPCODES::SLASH>,       // /
    DO_RANDOM,                     // RANDOM
    SETQ,                          // SETQ
    FORMAT,                        // FORMAT
    EVAL_PRINT,                    // PRINT
    PRINC,                         // PRINC
    do_terpri,                     // TERPRI
    READLINE,                      // READ-LINE
    EVAL_READ,                     // READ
    WRITELINE,                     // WRITE-LINE
    EVAL_WRITE,                    // WRITE
    TYPE_OF,                       // TYPE-OF
    DOTIMES,                       // DOTIMES
    DOLIST,                        // DOLIST
    DOLIST,                        // DOLOOP
    LOOP,                          // LOOP
    do_return,                     // RETURN
    QUOTE,                         // QUOTE
    backquote,                     // BACKQUOTE
    no_backquote,                  // COMMA
    no_backquote,                  // COMMA-AT
    defun,                         // DEFUN
    defmacro,                      // DEFMACRO
    LOAD,                          // LOAD
    do_quit,                       // QUIT
    do_quit,                       // BYE
    CAR,                           // CAR
    CDR,                           // CDR
    CONS,                          // CONS
    FUNC_EVAL,                     // EVAL
    MAKE_LIST,                     // LIST
    LET,                           // LET
    LET_STAR,                      // LET*
    relation<OPCODES::NUM_EQ>,     // =
    relation<OPCODES::NUM_NE>,     // /=
    relation<OPCODES::NUM_LT>,     // <
    relation<OPCODES::NUM_GT>,     // >
    relation<OPCODES::NUM_LE>,     // <=
    relation<OPCODES::NUM_GE>,     // >=
    relation<OPCODES::EQ>,         // EQ
    STR_EQ,                        // STRING=
    STR_NE,                        // STRING/=
    STR_GT,                        // STRING>
    STR_LT,                        // STRING<
    BOUNDP,                        // BOUNDP
    EVAL_IF,                       // IF
    EVAL_COND,                     // COND
    DO_SQRT,                       // SQRT
    DO_SIN,                        // SIN
    DO_COS,                        // COS
    DO_HELP,                       // HELP
    COERCE,                        // COERCE
    OPENFILE,                      // OPEN
    CLOSEFILE,                     // CLOSE
    SPELLING,                      // SYMBOL-NAME
    MAKESYMBOL,                    // MAKE-SYMBOL
    LAMBDA,                        // LAMBDA
    CATCH,                         // CATCH
    THROW,                         // THROW
    WRITEFUNC,                     // WRITE-FUNC
    SAVEFUNC,                      // SAVE-FUNC
    INITFILE,                      // INIT-FILE
    SAVEFUNC,                      // SF
    refresh,                       // REFRESH
    eval_do,                       // DO
    eval_do_star,                  // DO*
    LOAD_FONT,                     // LOAD-FONT
    nothing,                       // LOAD-KEYB: LOAD-FONT loads the layout with the font
    unload_font,                   // UNLOAD-FONT
    unload_keyb,                   // UNLOAD-KEYB
    DO_EXP,                        // EXP
};

}  // namespace

const std::array<handler, opcode_count> operator_table = table;

}  // namespace tarvo
