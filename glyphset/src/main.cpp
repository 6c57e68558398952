/*
 * Gathers the arguments after the program name and runs the program with GLYPHSET_DEVICE (null
 * when unset) and a fresh 640 KiB memory. It prints any failure, the usage text without the
 * prefix, then exits with the outcome's code.
 */
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <vector>

#include "glyphset.h"

int main(int argc, char** argv) {
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);

    glyphset::conventional_memory memory;
    glyphset::outcome result = glyphset::run(args, std::getenv("GLYPHSET_DEVICE"), memory);
    if (result.failed()) {
        if (result.code == glyphset::status_usage)
            std::cerr << result.message << '\n';
        else
            std::cerr << "glyphset: " << result.message << '\n';
    }
    return result.code;
}
