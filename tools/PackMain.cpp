/*
 * Runs Packer::Pack on the two folder arguments and turns its outcome into an exit code: 2 for
 * wrong usage, 1 for a failed pack, 0 otherwise, even with warnings.
 */
#include <cstdio>
#include <string>

#include "tools/Packer.h"

// grimhold-pack <content/Assets/AB> <output folder> [stamp file]
int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr,
                     "usage: grimhold-pack <content/Assets/AB folder> <output folder> [stamp file]\n");
        return 2;
    }
    grimhold::tools::Packer::Result result;
    std::string error;
    if (!grimhold::tools::Packer::Pack(argv[1], argv[2], result, error)) {
        std::fprintf(stderr, "grimhold-pack: %s\n", error.c_str());
        return 1;
    }
    for (const std::string& w : result.warnings)
        std::fprintf(stderr, "grimhold-pack: warning: %s\n", w.c_str());
    // Reached only after a successful pack; opening with "w" creates the stamp or empties an
    // existing one.
    if (argc == 4) {
        if (FILE* stamp = std::fopen(argv[3], "w")) std::fclose(stamp);
    }
    std::printf("grimhold-pack: %zu bundles and the manifest written to %s\n", result.bundles.size(),
                argv[2]);
    return 0;
}
