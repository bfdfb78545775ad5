/*
 * Command line front end of the navigation mesh baker: it checks the arguments, registers the
 * game's types, runs the bake and prints the outcome. It exits with 2 for wrong usage, 1 for a
 * failed bake and 0 otherwise; warnings do not change the code.
 */
#include <cstdio>
#include <string>

#include "app/GameSetup.h"
#include "engine/core/Log.h"
#include "tools/NavBaker.h"

// grimhold-navbake <content folder> <assets folder> [stamp file]
int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: grimhold-navbake <content folder> <assets folder> [stamp file]\n");
        return 2;
    }
    RegisterGameTypes();
    grimhold::tools::NavBaker::Result result;
    std::string error;
    if (!grimhold::tools::NavBaker::Bake(argv[1], argv[2], result, error)) {
        std::fprintf(stderr, "grimhold-navbake: %s\n", error.c_str());
        return 1;
    }
    for (const std::string& w : result.warnings)
        std::fprintf(stderr, "grimhold-navbake: warning: %s\n", w.c_str());
    // The stamp is left as an empty file. A failed bake returns earlier, so an existing stamp
    // stays untouched then.
    if (argc == 4) {
        if (FILE* stamp = std::fopen(argv[3], "w")) std::fclose(stamp);
    }
    std::printf("grimhold-navbake: %zu navigation meshes written to %s\n", result.baked.size(), argv[2]);
    return 0;
}
