// CAR, CDR, CONS, LIST, TYPE-OF, SYMBOL-NAME, MAKE-SYMBOL and BOUNDP.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builtins/builtins.h"
#include "builtins_session_test.h"
#include "eval/variables.h"
#include "streams/read_eval_print.h"
#include "values/tables.h"

namespace tarvo {
namespace {

using testing::case_row;
using testing::check_rows;
using testing::eval_text;
using testing::session_output;

// CAR, CDR and CONS ignore extra arguments without evaluating them, so a trailing (UNDEFINED)
// raises no error. Bare NIL is the empty list, which is why (CONS NIL NIL) prints (()). Quoted NIL
// is a symbol: it is printed as NIL, and it is refused as the second argument of CONS.
TEST(Lists, CarCdrConsList) {
    check_rows({
        {"(CAR '(1 2 3))", "1"},
        {"(CDR '(1 2 3))", "(2 3)"},
        {"(CAR (CDR '(1 (2) 3)))", "(2)"},
        {"(CONS NIL NIL)", "(())"},
        {"(CONS 'NIL NIL)", "(NIL)"},
        {"(CONS 1 (CONS 2 ()))", "(1 2)"},
        {"(LIST NIL \"s\" #\\c 1/2)", "(() \"s\" #\\c 1/2)"},
        {"(CAR (QUOTE (1)) (UNDEFINED))", "1"},
        {"(CONS 1 NIL (UNDEFINED))", "(1)"},
        {"(CDR (QUOTE (1 2)) (UNDEFINED))", "(2)"},
        {"(CAR (CAR '(1)))", "Error : Parameter of CAR must be a list"},
        {"(CAR)", "Error : CAR needs a parameter"},
        {"(CAR T)", "Error : Parameter of CAR must be a list"},
        {"(CDR \"ab\")", "Error : Parameter of CDR must be a list"},
        {"(CONS)", "Error : CONS needs two parameters"},
        {"(CONS 1 T)", "Error : Second parameter of CONS must be list"},
        {"(CONS 1 'NIL)", "Error : Second parameter of CONS must be list"},
        {"(LIST 1 (CAR 2) 3)", "Error : Parameter of CAR must be a list"},
        {"(CAR (UNDEFINED-NAME))", "Error : Undefined function UNDEFINED-NAME"},
    });
}

// Runs the lines in one interpreter and leaves it for inspection.
struct session {
    scripted_console con;
    interp I;
    // Reads the first character, then runs read-eval-print steps until STOP, setting EXIT_CODE to
    // true before each step. The interpreter is kept alive afterwards so that its bindings can be
    // read.
    explicit session(const std::string& typed) : con(typed), I(con) {
        GETCHAR(I);
        do {
            I.EXIT_CODE = true;
            READ_EVAL_PRINT(I);
        } while (!I.STOP);
    }
    // intern returns the symbol for the spelling, and its binding is dereferenced without a check,
    // so only names that the session has set can be read here.
    const CELL& value(const char* name) { return I.symbols.intern(name)->binding->value; }
};

TEST(Lists, StructureIsSharedNotCopied) {
    // Lists are built on shared tails: B conses onto A, C is B's CDR, E is D's CAR, and F conses
    // onto C.
    session s("(SETQ A '(2 3))\n(SETQ B (CONS 1 A))\n(SETQ C (CDR B))\n(SETQ D '((1 2) 3))\n"
              "(SETQ E (CAR D))\n(SETQ F (CONS 0 C))\nA\nB\n");
    const CELL& a = s.value("A");
    const CELL& b = s.value("B");
    EXPECT_EQ(b.FIRST->NEXT, a.FIRST);         // CONS made one node in front of A's
    EXPECT_EQ(s.value("C").FIRST, a.FIRST);    // CDR is the same chain
    // The CAR of D is the inner list itself, so E's first node is the same node that D's first
    // element points to.
    EXPECT_EQ(s.value("E").FIRST, s.value("D").FIRST->VALUE.FIRST);
    // F was consed onto C, which is A's chain, so F's second node is A's first node.
    EXPECT_EQ(s.value("F").FIRST->NEXT, a.FIRST);
    // Building on a shared tail leaves the other lists as they were.
    EXPECT_NE(s.con.output().find("[6]> (2 3)\r\n\r\n[7]> (1 2 3)\r\n"), std::string::npos) << s.con.output();
}

// TYPE-OF uses its own names: LST for lists, ATOM for identifiers including T, and FUNCTION for
// built-in names such as CAR. 1/2 plus 1/2 gives the whole number 1, which is a FIXNUM. (HELP)
// yields a value whose type is NULL. The result is a symbol, so it is EQ to 'FIXNUM.
TEST(TypeOf, NamesOfItsOwn) {
    check_rows({
        {"(TYPE-OF 1)", "FIXNUM"},
        {"(TYPE-OF 'A)", "ATOM"},
        {"(TYPE-OF 'CAR)", "FUNCTION"},
        {"(TYPE-OF '(1))", "LST"},
        {"(TYPE-OF T)", "ATOM"},
        {"(TYPE-OF 1.5)", "FLOAT"},
        {"(TYPE-OF (+ 1/2 1/2))", "FIXNUM"},
        {"(TYPE-OF (HELP))", "NULL"},
        {"(TYPE-OF (CAR 1))", "Error : Parameter of CAR must be a list"},
        {"(EQ (TYPE-OF 1) 'FIXNUM)", "T"},
    });
    // No form in the rows produces a struct or an array, so these two names are checked through
    // type_of_name directly.
    EXPECT_EQ(type_of_name(SYMTYPE::STRUCT), "STRUCT");
    EXPECT_EQ(type_of_name(SYMTYPE::ARRAY), "ARRAY");
}

TEST(Symbols, SymbolNameMakeSymbolBoundp) {
    // SYMBOL-NAME keeps the bar and letter case of '|aBc. MAKE-SYMBOL upcases letters and turns a
    // space into '-', so "x1 \xe9z" becomes X1-\xe9Z with the byte 0xE9 left as it is. An empty
    // string gives a symbol that prints as nothing. A symbol made from "nil" or "car" is an
    // ordinary ATOM that is not EQ to NIL or CAR. MAKE-SYMBOL reports its errors under the name
    // SYMBOL-NAME.
    check_rows({
        {"(SYMBOL-NAME '|aBc)", "\"|aBc\""},
        {"(SYMBOL-NAME)", "Error : Function SYMBOL-NAME: parameter Expected"},
        {"(SYMBOL-NAME \"A\")", "Error : Function SYMBOL-NAME: identifier Expected"},
        {"(SYMBOL-NAME '+)", "Error : Function SYMBOL-NAME: identifier Expected"},
        {"(MAKE-SYMBOL \"x1 \xe9z\")", "X1-\xe9Z"},
        {"(MAKE-SYMBOL \"\")", ""},
        {"(TYPE-OF (MAKE-SYMBOL \"nil\"))", "ATOM"},
        {"(EQ (MAKE-SYMBOL \"nil\") 'NIL)", "NIL"},
        {"(EQ (MAKE-SYMBOL \"car\") 'CAR)", "NIL"},
        {"(SYMBOL-NAME (MAKE-SYMBOL \"nil\"))", "\"NIL\""},
        {"(MAKE-SYMBOL #\\a)", "Error : Function SYMBOL-NAME: string Expected"},
        {"(BOUNDP 'X)", "NIL"},
        {"(BOUNDP)", "Error : Function BOUNDP: Parameters Expected"},
        {"(BOUNDP 'T)", "Error : Function BOUNDP: Identifier Expected"},
        {"(BOUNDP X)", "Error : Undefined name X"},
    });
    // BOUNDP evaluates its argument, so (BOUNDP Y) tests X, the value of Y. A variable set to the
    // NULL value from (HELP) still counts as unbound.
    EXPECT_EQ(session_output("(SETQ X 1)\n(BOUNDP 'X)\n(SETQ Y 'X)\n(BOUNDP Y)\n(SETQ V (HELP))\n(BOUNDP 'V)\n"),
              "1\r\n\r\n[1]> T\r\n\r\n[2]> X\r\n\r\n[3]> T\r\n\r\n[4]> \r\n\r\n[5]> NIL\r\n\r\n[6]> ");
}

TEST(Symbols, MakeSymbolFoldsOnlyWhileUpcaseIsOn) {
    scripted_console con("");
    interp I(con);
    // A single string node, passed directly as MAKESYMBOL's operand list without going through the
    // reader.
    node_ref arg(new_node(CELL::string("a b")));
    CELL result;
    // With UPCASEON off the letters keep their case, but the space still becomes '-'.
    I.UPCASEON = false;
    MAKESYMBOL(I, operands(arg.get()), result);
    ASSERT_EQ(result.TAG, SYMTYPE::ID);
    EXPECT_EQ(result.name(), "a-b");
    I.UPCASEON = true;
    MAKESYMBOL(I, operands(arg.get()), result);
    EXPECT_EQ(result.name(), "A-B");
    // Neither call cleared EXIT_CODE.
    EXPECT_TRUE(I.EXIT_CODE);
}

}  // namespace
}  // namespace tarvo
