#include <iostream>

#include "cli/command.h"

int main(int argc, char** argv) {
    korvane::cli::Args args(argv + 1, argv + argc);
    return korvane::cli::runCli(args, std::cout, std::cerr);
}
