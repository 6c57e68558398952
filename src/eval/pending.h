// Reports an operator whose handler is still being written.
#pragma once

#include <string>
#include <string_view>

#include "driver/errors.h"

namespace tarvo {

inline void not_available(interp& I, std::string_view name) {
    std::string msg(name);
    msg += " is not available in this version";
    ERROR(I, msg);
}

}  // namespace tarvo
