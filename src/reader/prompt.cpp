/*
 * Writes the numbered prompt to the console. WRITEPROMPT advances the counter and starts two lines
 * down, while write_prompt shows the current number again.
 */
#include "reader/prompt.h"

#include <string>

#include "values/interp.h"

namespace tarvo {

void WRITEPROMPT(interp& I) {
    // Adding in unsigned arithmetic lets the counter wrap instead of overflowing: 32767 becomes
    // -32768.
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
