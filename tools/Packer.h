#pragma once
#include <string>
#include <vector>

namespace grimhold::tools {

// Packs <root> (content/Assets/AB) into one bundle file per first folder (its name in lower case
// plus the bundle extension) and the main bundle "StreamingAssets" holding the manifest, in `outDir`.
// Files are scanned for "Assets/AB/<Folder>/" paths to find each bundle's dependencies. Bundles left
// over from folders that no longer exist are removed.
class Packer {
public:
    struct Result {
        std::vector<std::string> bundles;   // bundle names written
        std::vector<std::string> warnings;  // e.g. two files of one name in a bundle
    };
    static bool Pack(const std::string& root, const std::string& outDir, Result& result, std::string& error);
};

}  // namespace grimhold::tools
