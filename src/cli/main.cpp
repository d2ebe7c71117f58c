/*
 * Passes the words after the program name to the tool and returns its exit code.
 */
#include "cli/Verbos.hpp"

#include <iostream>

int main(int argc, char** argv) {
    zenta::Argumentos args(argv + 1, argv + argc);
    return zenta::EjecutarZenta(args, std::cout, std::cerr);
}
