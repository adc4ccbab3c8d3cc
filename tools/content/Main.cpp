/*
 * Builds one folder into another and prints each problem to stderr, exiting with 0 for none, 1 for
 * problems or an exception and 2 for a wrong argument count.
 */
#include "tools/content/ContentBuilder.h"

#include <fmt/core.h>

int main(int argc, char** argv) try {
    if (argc != 3) {
        fmt::print(stderr, "Usage: quorvel-content SOURCE_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }

    const auto problems = content::Build(argv[1], argv[2]);
    for (const std::string& problem : problems) fmt::print(stderr, "error: {}\n", problem);
    return problems.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
