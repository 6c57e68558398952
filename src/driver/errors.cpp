/*
 * Routes every message through WRITEERROR, which cuts it to max_text characters and hands it to
 * error_report when one is set, or else writes it on the console; ERROR also clears EXIT_CODE.
 */
#include "driver/errors.h"

#include <string>

#include "values/interp.h"

namespace tarvo {

void WRITEERROR(interp& I, std::string_view msg) {
    if (msg.size() > max_text) msg = msg.substr(0, max_text);
    if (I.error_report) {
        I.error_report(msg);
        return;
    }
    I.con.write("\r\nError : ");
    I.con.write(msg);
    I.con.write("\r\n");
}

void ERROR(interp& I, std::string_view msg) {
    WRITEERROR(I, msg);
    I.EXIT_CODE = false;
}

void EXPECTED(interp& I, std::string_view what) {
    std::string joined(what);
    joined += " Expected";
    ERROR(I, joined);
}

void WRITEPROMPT(interp& I) {
    // Stepped as uint16_t, so 32767 wraps to -32768 instead of overflowing.
    I.COUNTER = static_cast<int16_t>(static_cast<uint16_t>(I.COUNTER) + 1u);
    write_prompt(I, "\r\n\r\n");
}

void write_prompt(interp& I, std::string_view before) {
    I.con.write(before);
    I.con.write("[");
    I.con.write(std::to_string(I.COUNTER));
    I.con.write("]> ");
}

}  // namespace tarvo
