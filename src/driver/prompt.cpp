/*
 * Steps the form counter, wrapping through uint16_t, and writes the prompt [n]> after two line
 * breaks.
 */
#include "driver/prompt.h"

#include <string>

#include "values/interp.h"

namespace tarvo {

void WRITEPROMPT(interp& I) {
    I.COUNTER = static_cast<int16_t>(static_cast<uint16_t>(I.COUNTER) + 1u);
    I.con.write("\r\n\r\n[");
    I.con.write(std::to_string(I.COUNTER));
    I.con.write("]> ");
}

}  // namespace tarvo
