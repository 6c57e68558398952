// Helpers of the persistence tests: a scratch working folder and value equality.
#pragma once

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "values/cell.h"

namespace tarvo::testing {

// Each test runs in a fresh working folder holding temp/, as the program does.
class working_folder : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/tarvo-persist-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        std::filesystem::create_directories(dir_ / "temp");
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        std::filesystem::current_path(old_);
        if (!HasFailure()) std::filesystem::remove_all(dir_);
        else std::cerr << "working folder kept: " << dir_ << "\n";
    }

    static std::string read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void write(const std::filesystem::path& p, const std::string& content) {
        std::ofstream out(p, std::ios::binary);
        out << content;
    }

    std::filesystem::path dir_;
    std::filesystem::path old_;
};

// Same tag and same payload; strings and names by their text, lists element by element.
inline bool same_value(const CELL& a, const CELL& b) {
    if (a.TAG != b.TAG) return false;
    switch (a.TAG) {
    case SYMTYPE::FIXNUM: return a.INTVAL == b.INTVAL;
    case SYMTYPE::CHAR: return a.CHARVAL == b.CHARVAL;
    case SYMTYPE::ID: return a.SYM->name->view() == b.SYM->name->view();
    case SYMTYPE::OP: return a.OPCODE == b.OPCODE;
    case SYMTYPE::SPEC: return a.BOOLVAL == b.BOOLVAL;
    case SYMTYPE::FLOAT: return std::memcmp(&a.FLOATVAL, &b.FLOATVAL, sizeof(double)) == 0;
    case SYMTYPE::RATIO: return a.NUMER() == b.NUMER() && a.DENOM() == b.DENOM();
    case SYMTYPE::STRING: case SYMTYPE::FILE_T: return a.TEXT->view() == b.TEXT->view();
    case SYMTYPE::LST: {
        const CELLLIST* p = a.FIRST;
        const CELLLIST* q = b.FIRST;
        for (; p && q; p = p->NEXT, q = q->NEXT)
            if (!same_value(p->VALUE, q->VALUE)) return false;
        return !p && !q;
    }
    default: return true;
    }
}

}  // namespace tarvo::testing
