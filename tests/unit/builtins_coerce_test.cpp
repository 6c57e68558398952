// COERCE: the whole matrix of source and target types, and its messages.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "builtins/convert.h"
#include "builtins/numbers.h"
#include "builtins_session_test.h"
#include "printer/printer.h"

namespace tarvo {
namespace {

using testing::eval_text;
using testing::session_output;

// The error of the matrix that a source type gives for a target it cannot reach.
std::string matrix_error(char kind, const std::string& t) {
    switch (kind) {
    case 'I': return "Error : Cannot coerce " + t + " into fixnum";
    case 'C': return "Error : Cannot coerce " + t + "into char";
    case 'L': return "Error : " + t + "cannot be coerced to list";
    case 'F': return "Error : Cannot coerce " + t + " into float";
    case 'R': return "Error : Cannot coerce " + t + " into rational";
    default: return "Error : List Expected";
    }
}

// Eleven source types against six targets make 66 COERCE forms, each compared with the shown value
// or error.
TEST(Coerce, TheWholeMatrix) {
    const char* targets[] = {"FIXNUM", "CHAR", "LST", "FLOAT", "RATIO", "STRING"};
    struct row {
        const char* type;    // the source type's TYPENAMES name
        const char* form;    // a form giving a value of that type
        const char* cells[6];  // a value, or one letter naming the matrix error
    };
    // The float expectations come from the printer's own format_float. These strings must outlive
    // the loop, since rows keep only their c_str pointers.
    const std::string f65 = format_float(65), f29 = format_float(2.9), f35 = format_float(3.5);
    // FLOAT and RATIO truncate into FIXNUM, so 2.9 gives 2 and 7/2 gives 3.
    const row rows[] = {
        {"FIXNUM", "65", {"65", "#\\A", "L", f65.c_str(), "65/1", "S"}},
        {"CHAR", "#\\A", {"65", "C", "L", "F", "R", "S"}},
        {"FLOAT", "2.9", {"2", "C", "L", f29.c_str(), "R", "S"}},
        {"RATIO", "7/2", {"3", "C", "L", f35.c_str(), "7/2", "S"}},
        {"STRING", "\"ab\"", {"I", "C", "(#\\a #\\b)", "F", "R", "S"}},
        {"LST", "'(#\\a #\\b)", {"I", "C", "L", "F", "R", "\"ab\""}},
        {"ID", "'A", {"I", "C", "L", "F", "R", "S"}},
        {"OP", "'+", {"I", "C", "L", "F", "R", "S"}},
        {"NULL", "(HELP)", {"I", "C", "L", "F", "R", "S"}},
        {"SPEC", "T", {"I", "C", "L", "F", "R", "S"}},
        {"FILE", "STREAM01", {"I", "C", "L", "F", "R", "S"}},
    };
    for (const row& r : rows) {
        for (int t = 0; t < 6; ++t) {
            const std::string cell = r.cells[t];
            // Only a single uppercase letter names an error, so one-digit values such as "2" are
            // compared as values.
            const std::string want = cell.size() == 1 && std::isupper(static_cast<unsigned char>(cell[0]))
                                         ? matrix_error(cell[0], r.type) : cell;
            const std::string form = std::string("(COERCE ") + r.form + " '" + targets[t] + ")";
            EXPECT_EQ(eval_text(form), want) << form;
        }
    }
}

// STRUCT and ARRAY values are never made by the language; the routines refuse them too.
TEST(Coerce, TypesNoFormMakesAreRefused) {
    // Each routine is called directly on a cell tagged STRUCT, then ARRAY. Their errors collect on
    // the scripted console and are compared once at the end.
    scripted_console con("");
    interp I(con);
    for (SYMTYPE t : {SYMTYPE::STRUCT, SYMTYPE::ARRAY}) {
        CELL x;
        x.TAG = t;
        CELL result;
        X_TO_INT(I, x, result);
        INT_TO_CHAR(I, x, result);
        STRING_TO_LIST(I, x, result);
        // Checked before X_TO_FLOAT reuses result: STRING_TO_LIST leaves an empty list even after
        // its error.
        EXPECT_EQ(result.TAG, SYMTYPE::LST);  // the one conversion that leaves a value
        EXPECT_EQ(result.FIRST, nullptr);
        X_TO_FLOAT(I, x, result);
        X_TO_RATIO(I, x, result);
        LIST_TO_STRING(I, x, result);
    }
    EXPECT_EQ(con.output(),
              "\r\nError : Cannot coerce STRUCT into fixnum\r\n\r\nError : Cannot coerce STRUCTinto char\r\n"
              "\r\nError : STRUCTcannot be coerced to list\r\n\r\nError : Cannot coerce STRUCT into float\r\n"
              "\r\nError : Cannot coerce STRUCT into rational\r\n\r\nError : List Expected\r\n"
              "\r\nError : Cannot coerce ARRAY into fixnum\r\n\r\nError : Cannot coerce ARRAYinto char\r\n"
              "\r\nError : ARRAYcannot be coerced to list\r\n\r\nError : Cannot coerce ARRAY into float\r\n"
              "\r\nError : Cannot coerce ARRAY into rational\r\n\r\nError : List Expected\r\n");
}

// -1 wraps to the character of byte 255. 70000.5 truncates to 70000, which wraps past 65536 to
// 4464. 1.0E210 lies outside every range and gives 0.
TEST(Coerce, ValuesAtTheEdges) {
    const std::vector<std::pair<const char*, std::string>> rows = {
        {"(COERCE (- 0 1) 'CHAR)", "#\\\xff"},
        {"(COERCE (* 7000.05 10) 'FIXNUM)", "4464"},
        {"(COERCE (* 1.0E200 1.0E10) 'FIXNUM)", "0"},
        {"(COERCE 4/2 'FIXNUM)", "2"},
        {"(COERCE 0/4 'FIXNUM)", "0"},
        {"(+ (COERCE 5 'RATIO) 0)", "5"},
        {"(COERCE 1/3 'FLOAT)", format_float(1.0 / 3)},
        {"(COERCE \"a (b\" 'LST)", "(#\\a #\\  #\\( #\\b)"},
        {"(COERCE (COERCE \"round trip\" 'LST) 'STRING)", "\"round trip\""},
        {"(COERCE '((#\\a)) 'STRING)", "Error : COERCE: Char Expected"},
        {"(COERCE 'fixnum 'fixnum)", "Error : Cannot coerce ID into fixnum"},
    };
    for (const auto& [form, shown] : rows) EXPECT_EQ(eval_text(form), shown) << form;
}

// An unknown name gives Invalid type, and a known type COERCE cannot target is named by COERCE. A
// type that is no identifier (T, NIL, 7) asks for one. An operand's error keeps its own message,
// and a third operand is never evaluated, so (UNDEFINED) still leaves 1.
TEST(Coerce, TypeArgumentMessages) {
    const std::vector<std::pair<const char*, const char*>> rows = {
        {"(COERCE 1 'LISTE)", "Error : Invalid type"},
        {"(COERCE 1 '|fixnum)", "Error : Invalid type"},
        {"(COERCE 1 'ID)", "Error : Function COERCE: invalid type"},
        {"(COERCE 1 'OP)", "Error : Function COERCE: invalid type"},
        {"(COERCE 1 'NULL)", "Error : Function COERCE: invalid type"},
        {"(COERCE 1 'FILE)", "Error : Function COERCE: invalid type"},
        {"(COERCE 1 'STRUCT)", "Error : Function COERCE: invalid type"},
        {"(COERCE 1 'ARRAY)", "Error : Function COERCE: invalid type"},
        {"(COERCE 1 T)", "Error : Function COERCE: type identifier Expected"},
        {"(COERCE 1 'NIL)", "Error : Function COERCE: type identifier Expected"},
        {"(COERCE 1 7)", "Error : Function COERCE: type identifier Expected"},
        {"(COERCE)", "Error : Function COERCE: Parameters Expected"},
        {"(COERCE (CAR 1) 'FIXNUM)", "Error : Parameter of CAR must be a list"},
        {"(COERCE (CAR 1))", "Error : Parameter of CAR must be a list"},
        {"(COERCE 1 (CAR 1))", "Error : Parameter of CAR must be a list"},
        {"(COERCE 1 'FIXNUM (UNDEFINED))", "1"},
    };
    for (const auto& [form, shown] : rows) EXPECT_EQ(eval_text(form), shown) << form;
    // The type form is evaluated.
    EXPECT_EQ(session_output("(SETQ TY 'FLOAT)\n(COERCE 2 TY)\n"),
              "FLOAT\r\n\r\n[1]> " + format_float(2) + "\r\n\r\n[2]> ");
}

// Extreme doubles and ratios convert without undefined behaviour.
TEST(Coerce, FixnumFromExtremeValues) {
    // float_to_fixnum truncates toward zero and keeps the low 16 bits as a signed value. So
    // 32768.0 gives -32768, 65535.9 gives -1 and -65536.5 gives 0. Sizes reaching 2^63, and
    // infinities, give 0, while 2^63 - 1024 still wraps to -1024.
    const double inf = std::numeric_limits<double>::infinity();
    const std::map<double, int16_t> floats = {
        {70000.5, 4464}, {-1.9, -1}, {32768.0, -32768}, {65535.9, -1}, {-65536.5, 0},
        {0x1p52 + 7, 7}, {-(0x1p52) - 5, -5}, {0x1p62 + 3072, 3072}, {0x1p63 - 1024, -1024}, {0x1p63, 0}, {-(0x1p63), 0},
        {1e300, 0}, {-1e300, 0}, {inf, 0}, {-inf, 0}, {0.0, 0}, {-0.0, 0},
    };
    for (const auto& [v, want] : floats) EXPECT_EQ(float_to_fixnum(v), want) << v;
    // NaN is checked apart, since it cannot be a key of the ordered map.
    EXPECT_EQ(float_to_fixnum(std::nan("")), 0);

    scripted_console con("");
    interp I(con);
    CELL result;
    // -32768 over -1 is 32768, which wraps to -32768, and -7/2 truncates to -3.
    X_TO_INT(I, CELL::ratio(-32768, -1), result);
    EXPECT_EQ(result.INTVAL, -32768);
    X_TO_INT(I, CELL::ratio(-7, 2), result);
    EXPECT_EQ(result.INTVAL, -3);
    EXPECT_TRUE(I.EXIT_CODE);
    X_TO_INT(I, CELL::ratio(1, 0), result);  // never made, but refused rather than trapped
    // Only the zero division prints, so the two conversions above succeed without a message.
    EXPECT_FALSE(I.EXIT_CODE);
    EXPECT_EQ(con.output(), "\r\nError : Zero division\r\n");
}

// 300 characters cycle a to z, and LIST_TO_STRING keeps the first 255 without an error. The last
// five, at positions 250 to 254, start at 250 mod 26 = 16, which is q.
TEST(Coerce, StringsAreCutAt255Characters) {
    scripted_console con("");
    interp I(con);
    list_builder chars;
    for (int i = 0; i < 300; ++i) chars.ADDTOLIST(CELL::character(static_cast<uint8_t>('a' + i % 26)));
    CELL list = chars.take();
    CELL result;
    LIST_TO_STRING(I, list, result);
    ASSERT_EQ(result.TAG, SYMTYPE::STRING);
    EXPECT_EQ(result.name().size(), 255u);
    EXPECT_EQ(result.name().substr(250), "qrstu");
    EXPECT_TRUE(I.EXIT_CODE);
}

// GETTYPE finds only a whole name spelled exactly: lowercase, a prefix and an empty name are not
// found.
TEST(Coerce, TypeNamesAreFoundExactly) {
    SYMTYPE t;
    ASSERT_TRUE(GETTYPE("RATIO", t));
    EXPECT_EQ(t, SYMTYPE::RATIO);
    ASSERT_TRUE(GETTYPE("ARRAY", t));
    EXPECT_EQ(t, SYMTYPE::ARRAY);
    EXPECT_FALSE(GETTYPE("ratio", t));
    EXPECT_FALSE(GETTYPE("RATI", t));
    EXPECT_FALSE(GETTYPE("", t));
}

}  // namespace
}  // namespace tarvo
