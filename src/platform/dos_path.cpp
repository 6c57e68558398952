#include "platform/dos_path.h"

namespace tarvo {

std::string resolve_dos_path(std::string_view dos_path) {
    std::string p(dos_path);
    for (char& c : p)
        if (c == '\\') c = '/';
    return p;
}

}  // namespace tarvo
