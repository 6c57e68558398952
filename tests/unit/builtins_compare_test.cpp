// The numeric relations, EQ and the string relations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builtins_session_test.h"

namespace tarvo {
namespace {

using testing::case_row;
using testing::check_rows;
using testing::eval_text;
using testing::session_output;

// Every pair is tried with every relation, so the 13 pairs and 6 relations give 78 forms, and each
// expected value is read from the relation's row by the pair's order.
TEST(NumericRelations, CompareByValueAcrossTypes) {
    // Each relation on a pair that is less, equal and greater, in every pairing of types.
    struct pair_row { const char* a; const char* b; int order; };
    // order is the sign of a compared with b: -1 less, 0 equal, 1 greater. Fixnums, ratios and
    // floats are mixed, so "1" and "1.0" or "2.5" and "5/2" must compare equal across types, and
    // negative numbers are built by subtraction inside the form.
    const pair_row pairs[] = {
        {"1", "2", -1}, {"2", "2", 0}, {"(- 0 1)", "(- 0 2)", 1},
        {"1/3", "0.5", -1}, {"1/2", "2/4", 0}, {"1", "1.0", 0}, {"3/2", "1", 1},
        {"2.5", "5/2", 0}, {"0.25", "1/8", 1}, {"(- 0 32768)", "32767", -1},
        {"1/1", "1", 0}, {"0/4", "0", 0}, {"(/ 1/1 (- 0 2))", "(- 0 0.5)", 0},
    };
    // Each row says whether the relation holds for a pair that is less, equal or greater: "/="
    // holds for less and greater, "<=" for less and equal.
    struct rel_row { const char* name; bool lt, eq, gt; };
    const rel_row rels[] = {
        {"=", false, true, false}, {"/=", true, false, true}, {"<", true, false, false},
        {">", false, false, true}, {"<=", true, true, false}, {">=", false, true, true},
    };
    for (const pair_row& p : pairs) {
        for (const rel_row& r : rels) {
            // For {"3/2", "1", 1} and "<=", the order is 1, so the gt column (false) is taken and
            // "NIL" is expected.
            const bool want = p.order < 0 ? r.lt : p.order == 0 ? r.eq : r.gt;
            // Builds a prefix form such as "(< 1/3 0.5)" from the relation name and the two
            // operand texts.
            const std::string form = std::string("(") + r.name + " " + p.a + " " + p.b + ")";
            EXPECT_EQ(eval_text(form), want ? "T" : "NIL") << form;
        }
    }
}

TEST(NumericRelations, ArgumentsAndMessages) {
    // The argument count is checked before the types, and characters, strings and NIL are all
    // refused as non-numbers. A zero division inside an argument shows its own error instead of a
    // comparison result.
    check_rows({
        {"(<)", "Error : Two parameters required for binary relations"},
        {"(< 1 \"2\")", "Error : Numeric type Expected"},
        {"(>= #\\a 1)", "Error : Numeric type Expected"},
        {"(/= NIL 1)", "Error : Numeric type Expected"},
        {"(= 1 (/ 1 0))", "Error : Zero division"},
    });
    // Arguments after the second are never evaluated; a failed first one stops the second.
    const std::string out = session_output("(< 1 2 (SETQ Z 1))\n(= (/ 1 0) (SETQ Y 1))\n(LIST (BOUNDP 'Z) (BOUNDP 'Y))\n");
    // The first form prints T even though its third argument was never run. After the second
    // form's error, the session shows "?..>" before the third form's (NIL NIL), which shows that
    // neither Z nor Y was bound.
    EXPECT_NE(out.find("T\r\n\r\n[1]> \r\nError : Zero division\r\n?..> (NIL NIL)"), std::string::npos) << out;
}

// Only identifiers and function names are EQ to themselves. Equal numbers, characters and lists,
// and even two empty lists, give NIL. '|a matches another '|a but not 'A.
TEST(Eq, SymbolsOperatorsAndConstantsOnly) {
    check_rows({
        {"(EQ 'A 'B)", "NIL"},
        {"(EQ '|a '|a)", "T"},
        {"(EQ '|a 'A)", "NIL"},
        {"(EQ '+ '-)", "NIL"},
        {"(EQ T 'NIL)", "NIL"},
        {"(EQ () ())", "NIL"},
        {"(EQ 1.0 1.0)", "NIL"},
        {"(EQ 1/2 1/2)", "NIL"},
        {"(EQ #\\a #\\a)", "NIL"},
        {"(EQ '(1) '(1))", "NIL"},
        {"(EQ 'CAR 'CAR)", "T"},
        {"(EQ (CAR '(X)) 'X)", "T"},
    });
    // The same list value is still not EQ to itself.
    EXPECT_EQ(session_output("(SETQ L '(1))\n(EQ L L)\n"), "(1)\r\n\r\n[1]> NIL\r\n\r\n[2]> ");
}

// The texts compare as bytes, without folding case. "B" sorts before "a", a text sorts before any
// longer text that begins with it ("ab" before "abc"), and the byte 0xE9 sorts after "z".
TEST(StringRelations, CompareLiteralTextsByByte) {
    struct text_pair { const char* a; const char* b; int order; };
    const text_pair pairs[] = {
        {"abc", "abc", 0}, {"ab", "abc", -1}, {"b", "abc", 1}, {"B", "a", -1},
        {"", "", 0}, {"", "a", -1}, {"\xe9", "z", 1}, {"a b", "a", 1},
    };
    struct rel_row { const char* name; bool lt, eq, gt; };
    // There are four string relations and no rows for <= or >=, so only the lt, eq and gt columns
    // are needed.
    const rel_row rels[] = {
        {"STRING=", false, true, false}, {"STRING/=", true, false, true},
        {"STRING<", true, false, false}, {"STRING>", false, false, true},
    };
    for (const text_pair& p : pairs) {
        for (const rel_row& r : rels) {
            // The same column choice as for numbers: {"", "a", -1} with STRING/= takes lt, which
            // is true.
            const bool want = p.order < 0 ? r.lt : p.order == 0 ? r.eq : r.gt;
            // Puts each text inside double quotes so that both arguments are string literals, e.g.
            // (STRING< "ab" "abc").
            const std::string form = std::string("(") + r.name + " \"" + p.a + "\" \"" + p.b + "\")";
            EXPECT_EQ(eval_text(form), want ? "T" : "NIL") << form;
        }
    }
}

TEST(StringRelations, TakeExactlyTwoLiteralStrings) {
    // Every relation reports its errors under the name STRING=, so one expected text serves the
    // whole loop.
    const char* two = "Error : Function STRING=: Two parameters Expected";
    const char* strings = "Error : Function STRING=: String parameters Expected";
    for (const char* name : {"STRING=", "STRING/=", "STRING<", "STRING>"}) {
        const std::string op = name;
        // One, zero and three arguments all give the same count error.
        EXPECT_EQ(eval_text("(" + op + " \"a\")"), two) << op;
        EXPECT_EQ(eval_text("(" + op + ")"), two) << op;
        EXPECT_EQ(eval_text("(" + op + " \"a\" \"b\" \"c\")"), two) << op;
        // A quoted symbol or a number in either place gives the type error instead.
        EXPECT_EQ(eval_text("(" + op + " 'A \"a\")"), strings) << op;
        EXPECT_EQ(eval_text("(" + op + " \"a\" 1)"), strings) << op;
    }
    // Arguments are taken as written: a variable bound to a string is refused,
    // and nothing is evaluated.
    const std::string out = session_output("(SETQ X \"a\")\n(STRING= X \"a\")\n");
    EXPECT_NE(out.find("Error : Function STRING=: String parameters Expected"), std::string::npos) << out;
    // An undefined call as the second argument gives the string type error, not an
    // undefined-function error, because the call is never evaluated.
    EXPECT_EQ(eval_text("(STRING= \"a\" (UNDEFINED))"), strings);
}

}  // namespace
}  // namespace tarvo
