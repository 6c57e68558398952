// Values and definitions written by the image and the desktop file must come
// back exactly: each case is written, read back by the real reader and
// evaluator in a second interpreter, and compared tag and payload.
#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

#include "eval/function_table.h"
#include "eval/variables.h"
#include "persist/persist.h"
#include "persist/value_forms.h"
#include "persist_support.h"
#include "platform/console.h"
#include "streams/streams.h"
#include "values/interp.h"

namespace tarvo {
namespace {

using testing::same_value;

// Appends each item through a list_builder in the given order, so the result keeps the order of
// the initializer list; an empty initializer gives whatever take() returns for a builder with
// nothing added.
CELL list_of(std::initializer_list<CELL> items) {
    list_builder b;
    for (const CELL& c : items) b.ADDTOLIST(c);
    return b.take();
}

// Pairs a case with its description; the description only appears in failure messages, so the same
// value may be listed under several descriptions.
struct named_value {
    const char* what;
    CELL value;
};

// Every type, with the values the printed form cannot carry.
std::vector<named_value> every_kind_of_value(interp& I) {
    // Names are interned in the writing interpreter's table; the reading interpreter interns its
    // own, so the comparison is by spelling, never by pointer.
    auto id = [&](std::string_view s) { return CELL::id(I.symbols.intern(s)); };
    // Fixnums span -32768 to 32767, and each edge is tested. Characters 0, 13, 26 and 255, strings
    // of 253 to 255 bytes and a string with a line end cover the byte values and lengths the file
    // layout is most likely to mishandle.
    std::vector<named_value> v = {
        {"zero", CELL::fixnum(0)},
        {"largest fixnum", CELL::fixnum(32767)},
        {"minus one", CELL::fixnum(-1)},
        {"smallest fixnum", CELL::fixnum(-32768)},
        {"letter", CELL::character('a')},
        {"blank", CELL::character(' ')},
        {"parenthesis", CELL::character(')')},
        {"double quote", CELL::character('"')},
        {"byte 0", CELL::character(0)},
        {"byte 26", CELL::character(26)},
        {"carriage return", CELL::character(13)},
        {"byte 255", CELL::character(255)},
        {"plain name", id("ABC")},
        {"bar name", id("|abc|")},
        {"name made with MAKE-SYMBOL", id("1X")},
        {"keyword spelled as a name", id("CAR")},
        {"T as a name", id("T")},
        {"NIL as a name", id("NIL")},
        {"name with a double quote", id("A\"B")},
        {"empty name", id("")},
        {"operator", CELL::op(OPCODES::CAR)},
        {"history operator", CELL::op(OPCODES::STAR2)},
        {"star", CELL::op(OPCODES::TIMES)},
        {"T", CELL::truth(true)},
        {"NIL constant", CELL::truth(false)},
        {"float 1.5", CELL::flonum(1.5)},
        {"float 0.1", CELL::flonum(0.1)},
        {"float one third", CELL::flonum(1.0 / 3.0)},
        {"float needing 17 digits", CELL::flonum(0.30000000000000004)},
        {"negative float", CELL::flonum(-2.5)},
        {"negative float needing 17 digits", CELL::flonum(-1.0 / 3.0)},
        {"positive zero", CELL::flonum(0.0)},
        {"negative zero", CELL::flonum(-0.0)},
        {"largest double", CELL::flonum(DBL_MAX)},
        {"most negative double", CELL::flonum(-DBL_MAX)},
        {"smallest normal double", CELL::flonum(DBL_MIN)},
        {"smallest subnormal", CELL::flonum(std::numeric_limits<double>::denorm_min())},
        {"negative subnormal", CELL::flonum(-std::numeric_limits<double>::denorm_min())},
        {"ratio", CELL::ratio(1, 2)},
        {"unreduced ratio", CELL::ratio(4, 2)},
        {"negative numerator", CELL::ratio(-3, 4)},
        {"sign in the denominator", CELL::ratio(3, -4)},
        {"both signs", CELL::ratio(-32768, -1)},
        {"zero over a negative", CELL::ratio(0, -1)},
        {"string", CELL::string("abc")},
        {"empty string", CELL::string("")},
        {"string with a double quote", CELL::string("say \"hi\"")},
        {"string with byte 26", CELL::string(std::string("a\x1a" "b"))},
        {"string with a line end", CELL::string("two\r\nlines")},
        {"string of 253", CELL::string(std::string(253, 'x'))},
        {"string of 254", CELL::string(std::string(254, 'x'))},
        {"string of 255", CELL::string(std::string(255, 'x'))},
        {"string of 255 with a quote", CELL::string(std::string(254, 'x') + "\"")},
        {"stream", CELL::file("STREAM03")},
        {"NULL", CELL()},
        {"empty list", CELL::empty_list()},
        {"plain list", list_of({CELL::fixnum(1), CELL::fixnum(2)})},
        {"list of odd atoms",
         list_of({CELL::fixnum(-5), CELL::flonum(-0.5), CELL(), CELL::file("STREAM01"), CELL::truth(false),
                  CELL::empty_list(), id("1X"), CELL::string("q\"q"), CELL::ratio(1, -2)})},
        {"nested list with a negative deep inside",
         list_of({id("A"), list_of({CELL::fixnum(1), list_of({CELL::fixnum(-7), CELL::string("x")})}),
                  list_of({CELL::op(OPCODES::QUOTE), id("B")})})},
    };
    // Each pass wraps the previous list as the first element of a new two-element list, so after
    // 5000 passes the innermost (-1) sits 5001 lists deep; the writer and the reader must both
    // cope with that depth. The cast is exact because i never passes 4999.
    CELL deep = list_of({CELL::fixnum(-1)});
    for (int i = 0; i < 5000; ++i) deep = list_of({deep, CELL::fixnum(static_cast<int16_t>(i))});
    v.push_back({"list nested 5000 deep", deep});
    return v;
}

// The tests use the fixture's write and read helpers, and paths such as temp/$globvar.dat are
// relative to the folder it provides.
class ValueForms : public testing::working_folder {};

TEST_F(ValueForms, EveryValueComesBackThroughTheVariablesFile) {
    scripted_console screen_a("");
    interp A(screen_a);
    std::vector<named_value> values = every_kind_of_value(A);
    std::vector<std::string> names;
    for (size_t i = 0; i < values.size(); ++i) {
        // Each value gets its own variable V0, V1, ...; the names are kept so the second
        // interpreter can look each one up by spelling.
        names.push_back("V" + std::to_string(i));
        VARTABLE* rec = nullptr;
        PUSHVAR(A, A.symbols.intern(names.back()), values[i].value, rec);
    }
    // SAVEVARS returns the file text rather than writing it, so the test writes it itself to the
    // path LOADFILE reads.
    write("temp/$globvar.dat", SAVEVARS(A));

    scripted_console screen_b("");
    interp B(screen_b);
    // The reading interpreter starts fresh and shares nothing with A but the file on disk.
    INITFILES(B);
    LOADFILE(B, ".\\temp\\$globvar.dat", B.RESULT, false);
    // EXIT_CODE stays true only if every form loaded; the console output is shown so a failing
    // form can be seen.
    EXPECT_TRUE(B.EXIT_CODE) << screen_b.output();
    for (size_t i = 0; i < values.size(); ++i) {
        VARTABLE* v = FINDVAR(B.symbols.intern(names[i]));
        ASSERT_NE(v, nullptr) << values[i].what;
        // same_value compares tag and payload, so 4/2 must not come back as 2, and -0.0 must not
        // come back as 0.0. The written form is printed to locate the fault.
        EXPECT_TRUE(same_value(v->value, values[i].value))
            << values[i].what << ": written as " << value_form(values[i].value);
    }
}

// Negative fixnums are printed as their unsigned 16-bit pattern (-5 gives 65536-5 = 65531), and a
// ratio's sign stays on the part that had it (3/-4 gives 3/65532). Values the reader cannot spell
// directly are written as expressions that rebuild them: a negative float as a subtraction from
// 0.0, NULL as (LET (X) X), a name that reads as an operator through MAKE-SYMBOL, and a string
// holding a double quote through COERCE of its characters. A list is quoted only while every
// element can be quoted; one negative element switches it to LIST, so each element is evaluated.
TEST_F(ValueForms, PrintedFormIsKeptWhereverItReadsBack) {
    scripted_console screen("");
    interp I(screen);
    struct {
        CELL value;
        const char* form;
    } cases[] = {
        {CELL::fixnum(5), "5"},
        {CELL::fixnum(-5), "65531"},
        {CELL::ratio(-3, 4), "65533/4"},
        {CELL::ratio(3, -4), "3/65532"},
        {CELL::string("x"), "\"x\""},
        {CELL::truth(false), "(QUOTE NIL)"},
        {CELL::op(OPCODES::CAR), "(QUOTE CAR)"},
        {CELL::id(I.symbols.intern("X")), "(QUOTE X)"},
        {CELL::id(I.symbols.intern("CAR")), "(MAKE-SYMBOL \"CAR\")"},
        {CELL::flonum(1.5), " 1.500000000000000E+000"},
        {CELL::flonum(-2.5), "(- 0.0  2.500000000000000E+000)"},
        {CELL::flonum(0.30000000000000004), "3.0000000000000004E-001"},
        {CELL::file("STREAM02"), "STREAM02"},
        {CELL(), "(LET (X) X)"},
        {CELL::string("a\"b"), "(COERCE (LIST #\\a #\\\" #\\b) (QUOTE STRING))"},
        {list_of({CELL::fixnum(1), CELL::fixnum(2)}), "(QUOTE (1 2))"},
        {list_of({CELL::fixnum(1), CELL::fixnum(-2)}), "(LIST 1 65534)"},
    };
    // Floats carry fifteen digits after the point unless more are needed to read back the same
    // double; 0.30000000000000004 takes sixteen.
    for (const auto& c : cases) EXPECT_EQ(value_form(c.value), c.form);
}

// SAVEVARS writes the newest binding first, with a blank line between forms. Loading runs the
// forms in file order, so the oldest binding's SETQ runs last and its value is the one that stays.
TEST_F(ValueForms, LaterBindingsComeFirstAndTheOldestValueWins) {
    scripted_console screen_a("");
    interp A(screen_a);
    VARTABLE* rec = nullptr;
    PUSHVAR(A, A.symbols.intern("L"), list_of({CELL::fixnum(1), CELL::fixnum(2)}), rec);
    PUSHVAR(A, A.symbols.intern("S"), CELL::string("x"), rec);
    // L was pushed before S, so S comes first.
    EXPECT_EQ(SAVEVARS(A), "(SETQ S \"x\")\r\n\r\n(SETQ L (QUOTE (1 2)))\r\n");

    // A global shadowed by a parameter: one form per binding, newest first.
    PUSHVAR(A, A.symbols.intern("X"), CELL::fixnum(1), rec);
    // X is written as (SETQ X 2) and then (SETQ X 1), so after loading X holds 1.
    PUSHVAR(A, A.symbols.intern("X"), CELL::fixnum(2), rec);
    // A name the reader cannot spell still gets its value.
    PUSHVAR(A, A.symbols.intern("2Y"), CELL::fixnum(-9), rec);
    write("temp/$globvar.dat", SAVEVARS(A));
    scripted_console screen_b("");
    interp B(screen_b);
    INITFILES(B);
    LOADFILE(B, ".\\temp\\$globvar.dat", B.RESULT, false);
    ASSERT_TRUE(B.EXIT_CODE) << screen_b.output();
    EXPECT_EQ(FINDVAR(B.symbols.intern("X"))->value.INTVAL, 1);
    EXPECT_EQ(FINDVAR(B.symbols.intern("2Y"))->value.INTVAL, -9);
    // A fresh interpreter has no bindings, and SAVEVARS then gives an empty text.
    EXPECT_EQ(SAVEVARS(interp(screen_b)), "");
}

TEST_F(ValueForms, DefinitionsComeBackThroughTheFunctionsFile) {
    scripted_console screen_a("");
    interp A(screen_a);
    auto id = [&](std::string_view s) { return CELL::id(A.symbols.intern(s)); };
    // Fills a FUNCTABLE by hand and registers it with PUSHFUNC, so no DEFUN has to be evaluated in
    // A.
    auto define = [&](std::string_view name, CELL params, CELL body, bool macro) {
        FUNCTABLE* f = new FUNCTABLE;
        f->name = A.symbols.intern(name);
        f->params = params;
        f->body = body;
        f->macro = macro;
        PUSHFUNC(A, f);
    };
    define("SQUARE", list_of({id("X")}), list_of({CELL::op(OPCODES::TIMES), id("X"), id("X")}), false);
    // The macro body quotes an operator cell, which has to be written as (QUOTE CAR) and read back
    // as the same operator.
    define("M", list_of({id("X")}), list_of({CELL::op(OPCODES::LIST), list_of({CELL::op(OPCODES::QUOTE), CELL::op(OPCODES::CAR)}), id("X")}), true);
    // AREA needs a float written with full precision, NEG a negative fixnum and a negative float
    // inside a quoted body, and 3D a name beginning with a digit and a &REST list.
    define("AREA", list_of({id("R")}), list_of({CELL::op(OPCODES::TIMES), CELL::flonum(0.30000000000000004), id("R")}), false);
    define("NEG", CELL::empty_list(), list_of({CELL::op(OPCODES::PLUS), CELL::fixnum(-5), CELL::flonum(-1.5)}), false);
    define("3D", list_of({id("&REST"), id("R")}), list_of({CELL::op(OPCODES::CAR), id("R")}), true);

    FUNCTABLE* square = nullptr;
    ASSERT_TRUE(INTABLE(A.symbols.intern("SQUARE"), square));
    // The header holds the parameter list, and the body follows on its own line, indented four
    // blanks, with CRLF line ends.
    EXPECT_EQ(definition_text(*square), "(DEFUN SQUARE (X)\r\n    (* X X))\r\n");
    FUNCTABLE* m = nullptr;
    ASSERT_TRUE(INTABLE(A.symbols.intern("M"), m));
    EXPECT_EQ(definition_text(*m), "(DEFMACRO M (X)\r\n    (LIST (QUOTE CAR) X))\r\n");

    write("temp/$func.dat", SAVEFUNCTIONS(A));
    scripted_console screen_b("");
    interp B(screen_b);
    INITFILES(B);
    LOADFILE(B, ".\\temp\\$func.dat", B.RESULT, false);
    ASSERT_TRUE(B.EXIT_CODE) << screen_b.output();
    int count = 0;
    // Walks A's whole function chain; each name is re-interned in B by its text, because symbols
    // are not shared between interpreters.
    for (FUNCTABLE* f = A.FUNCTAB; f; f = f->next, ++count) {
        FUNCTABLE* g = nullptr;
        ASSERT_TRUE(INTABLE(B.symbols.intern(f->name->name->view()), g)) << f->name->name->view();
        EXPECT_EQ(g->macro, f->macro) << f->name->name->view();
        EXPECT_TRUE(same_value(g->params, f->params)) << definition_text(*f);
        EXPECT_TRUE(same_value(g->body, f->body)) << definition_text(*f);
    }
    // All five definitions must have been found.
    EXPECT_EQ(count, 5);
}

}  // namespace
}  // namespace tarvo
