/*
 * Parses the command line and hands the options to RunGame, whose result becomes the exit status.
 * A bad command line exits with 2, and the help command prints its text and exits with 0.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/RunOptions.h"
#include "app/Runner.h"
#include "engine/core/PrintableText.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    RunOptions options;
    std::string error;
    if (!RunOptions::Parse(args, options, error)) {
        std::fprintf(stderr, "error: %s\n", engine::PrintableText(error).c_str());
        return 2;
    }
    if (options.command == "help") {
        std::fputs(RunOptions::HelpText(), stdout);
        return 0;
    }
    return RunGame(options);
}
