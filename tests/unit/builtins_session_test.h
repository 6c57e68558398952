// Drives single forms through the read-eval-print step, without the start-up
// library or the banner, and reads back what the screen shows.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/session.h"
#include "platform/console.h"
#include "reader/reader.h"
#include "streams/read_eval_print.h"
#include "values/interp.h"

namespace tarvo::testing {

// Reads and evaluates what the console of I holds, to its end.
inline void run_typed(interp& I) {
    GETCHAR(I);
    do {
        I.EXIT_CODE = true;
        READ_EVAL_PRINT(I);
    } while (!I.STOP);
}

// Everything written to the screen while the typed lines are read and evaluated.
inline std::string session_output(const std::string& typed) {
    scripted_console con(typed);
    interp I(con);
    run_typed(I);
    return con.output();
}

// What one form shows: its printed value, or its error lines joined by "\n"
// (each as "Error : message").
inline std::string eval_text(const std::string& form) {
    const std::string out = session_output(form + "\n");
    const std::string prompt = "\r\n\r\n[1]> ";
    if (out.size() >= prompt.size() && out.compare(out.size() - prompt.size(), prompt.size(), prompt) == 0)
        return out.substr(0, out.size() - prompt.size());
    std::string errors;
    size_t pos = 0;
    while ((pos = out.find("Error : ", pos)) != std::string::npos) {
        const size_t end = out.find("\r\n", pos);
        if (!errors.empty()) errors += '\n';
        errors += out.substr(pos, end - pos);
        pos = end;
    }
    return errors.empty() ? "<unparsed: " + out + ">" : errors;
}

// A form and what it shows, for tables of cases.
struct case_row {
    const char* form;
    std::string shown;
};

inline void check_rows(const std::vector<case_row>& rows) {
    for (const case_row& r : rows) EXPECT_EQ(eval_text(r.form), r.shown) << r.form;
}

}  // namespace tarvo::testing
