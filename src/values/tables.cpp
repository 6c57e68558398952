/*
 * Defines the name tables used to turn operator and type codes into text and back. KWLIST maps
 * each operator code to its keyword. TYPENAMES and type_of_names map each type code to a name, the
 * second giving the answers of TYPE-OF. Each array is copied from a constexpr list whose length a
 * static_assert ties to opcode_count or type_count, so a new code without a name fails to compile.
 * ISKEYWORD does the reverse lookup through a hash map built on its first call.
 */
#include "values/tables.h"

#include <unordered_map>

namespace tarvo {

namespace {
// The names in the order of the codes; their count is checked against the codes.
constexpr std::string_view keyword_names[] = {
    "**", "***", "+", "*", "-", "/", "RANDOM", "SETQ", "FORMAT", "PRINT",
    "PRINC", "TERPRI", "READ-LINE", "READ", "WRITE-LINE", "WRITE", "TYPE-OF", "DOTIMES", "DOLIST", "DOLOOP",
    "LOOP", "RETURN", "QUOTE", "BACKQUOTE", "COMMA", "COMMA-AT", "DEFUN", "DEFMACRO", "LOAD", "QUIT",
    "BYE", "CAR", "CDR", "CONS", "EVAL", "LIST", "LET", "LET*", "=", "/=",
    "<", ">", "<=", ">=", "EQ", "STRING=", "STRING/=", "STRING>", "STRING<", "BOUNDP",
    "IF", "COND", "SQRT", "SIN", "COS", "HELP", "COERCE", "OPEN", "CLOSE", "SYMBOL-NAME",
    "MAKE-SYMBOL", "LAMBDA", "CATCH", "THROW", "WRITE-FUNC", "SAVE-FUNC", "INIT-FILE", "SF", "REFRESH", "DO",
    "DO*", "LOAD-FONT", "LOAD-KEYB", "UNLOAD-FONT", "UNLOAD-KEYB", "EXP",
};
static_assert(std::size(keyword_names) == opcode_count, "one name for each operator code");
}  // namespace

// Index i holds the keyword of operator code i, which keyword() in the header relies on when it
// casts an OPCODES value to an index.
const std::array<std::string_view, opcode_count> KWLIST = std::to_array(keyword_names);

namespace {
constexpr std::string_view type_names[] = {
    "FIXNUM", "CHAR", "ID", "OP", "LST", "NULL", "SPEC", "FLOAT", "RATIO", "STRING", "FILE", "STRUCT", "ARRAY",
};
static_assert(std::size(type_names) == type_count, "one name for each type");
constexpr std::string_view names_of_type_of[] = {
    "FIXNUM", "CHAR", "ATOM", "FUNCTION", "LST", "NULL", "ATOM",
    "FLOAT", "RATIONAL", "STRING", "STREAM", "STRUCT", "ARRAY"};
static_assert(std::size(names_of_type_of) == type_count, "one TYPE-OF name for each type");
}  // namespace

const std::array<std::string_view, type_count> TYPENAMES = std::to_array(type_names);
const std::array<std::string_view, type_count> type_of_names = std::to_array(names_of_type_of);

int ISKEYWORD(std::string_view s) {
    // Keywords are distinct, so a hash lookup answers exactly as a linear search would.
    static const std::unordered_map<std::string_view, int> index = [] {
        std::unordered_map<std::string_view, int> m;
        // The stored value is i + 1 so that 0 is left to mean "no keyword": "**" at index 0 maps
        // to 1 and "+" at index 2 maps to 3. The keys view string literals, which live for the
        // whole program.
        for (int i = 0; i < opcode_count; ++i) m.emplace(KWLIST[i], i + 1);
        return m;
    }();
    auto it = index.find(s);
    return it == index.end() ? 0 : it->second;
}

}  // namespace tarvo
