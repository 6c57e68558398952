/*
 * Every error becomes a message, cut to 255 bytes, plus a cleared EXIT_CODE; the message goes to
 * error_report when one is set, else to the console.
 */
#include "values/errors.h"

#include <string>

#include "platform/text_file.h"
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
    // The first error of a step: its calls are gathered before they return.
    if (I.EXIT_CODE && I.where.capture) I.where.capture(I);
    // Cleared only after the capture test, so a later error in the same step finds EXIT_CODE false
    // and gathers nothing.
    I.EXIT_CODE = false;
}

void EXPECTED(interp& I, std::string_view what) {
    std::string joined(what);
    joined += " Expected";
    ERROR(I, joined);
}


void report_file_error(interp& I, std::string_view what, std::string_view name, const text_file& f) {
    std::string msg = "Cannot ";
    msg += what;
    msg += " file ";
    msg += name;
    std::string why = f.error_text();
    // With no reason text the message ends at the name, e.g. "Cannot open file X".
    if (!why.empty()) {
        msg += ": ";
        msg += why;
    }
    ERROR(I, msg);
}

}  // namespace tarvo
