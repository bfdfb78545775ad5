/*
 * Gathers the files below the root into groups by first folder, works out which groups refer to
 * each other, and writes each group as a JSON bundle, followed by the main bundle with the
 * manifest. All input is read into memory before the output folder is touched, so an unreadable
 * file leaves earlier output as it was. Dependencies need the complete set of groups, so scanning
 * starts only after the walk ends. Leftover bundles are deleted last, once the new ones are in
 * place.
 */
#include "tools/Packer.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AssetPath.h"
#include "engine/assets/Base64.h"
#include "engine/storage/FileUtil.h"

namespace grimhold::tools {

namespace fs = std::filesystem;
using engine::AssetPath;
using engine::Json;

namespace {

// Decides between storing a file as text or as base64. The lead byte gives the number of
// continuation bytes, each of which must start with bits 10: for C3 A9, C3 >> 5 is 6, so one byte
// follows, and A9 >> 6 is 2, so the pair passes. A lead byte of 89 matches no pattern and makes
// the file binary, as does a zero byte. Empty input counts as text.
bool IsUtf8Text(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == 0) return false;
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra = (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + extra >= s.size()) return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        i += extra + 1;
    }
    return true;
}

bool Skipped(const std::string& name) {
    return name.empty() || name[0] == '.' || AssetPath::EndsWithNoCase(name, ".meta") ||
           AssetPath::EndsWithNoCase(name, ".xls");
}

struct File {
    std::string path;  // "Assets/AB/..."
    std::string bytes;
};

}  // namespace

bool Packer::Pack(const std::string& root, const std::string& outDir, Result& result, std::string& error) {
    std::map<std::string, std::vector<File>> bundles;
    std::error_code ec;
    if (fs::is_directory(root, ec)) {
        for (auto it = fs::recursive_directory_iterator(root, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file()) continue;
            fs::path rel = fs::relative(it->path(), root);
            auto first = rel.begin();
            // A path of one part, such as "readme.txt", has no first folder to name a bundle
            // after; "UI/a.prefab" has two parts and passes.
            if (rel.begin() == rel.end() || std::next(first) == rel.end())
                continue;  // files beside the folders
            bool skip = false;
            // Each part of the path is tested, so a file inside a folder whose name starts with a
            // dot is left out too.
            for (const auto& part : rel) skip = skip || Skipped(part.string());
            if (skip) continue;
            File f{std::string(AssetPath::kPrefix) + rel.generic_string(), {}};
            if (!engine::FileUtil::ReadAll(it->path().string(), engine::FileUtil::kContentFileLimit, f.bytes,
                                           error))
                return false;
            // BundleName lower-cases the folder, so "UI" and "ui" would share one bundle.
            bundles[AssetPath::BundleName(first->string())].push_back(std::move(f));
        }
        if (ec) {
            error = "cannot list '" + root + "': " + ec.message();
            return false;
        }
    }
    engine::AssetBundleManifest manifest;
    for (auto& [name, files] : bundles) {
        // Directory iteration order is unspecified; sorting by path keeps the asset order the same
        // from run to run.
        std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.path < b.path; });
        std::set<std::string> deps, names;
        for (const File& f : files) {
            std::string fileName = AssetPath::FileNameOf(f.path);
            // Names are compared in lower case, so "a/Icon.png" and "b/icon.png" in one bundle
            // raise the warning; both are still packed.
            if (!names.insert(AssetPath::ToLower(fileName)).second)
                result.warnings.push_back("bundle " + name + " holds two files named " + fileName +
                                          "; load them by full path");
            const std::string prefix = AssetPath::kPrefix;
            for (size_t at = f.bytes.find(prefix); at != std::string::npos;
                 at = f.bytes.find(prefix, at + 1)) {
                size_t start = at + prefix.size();
                size_t slash = f.bytes.find('/', start);
                if (slash == std::string::npos || slash == start) continue;
                std::string folder = f.bytes.substr(start, slash - start);
                // A quote, line break, backslash or space means the path ended before the slash
                // that was found: in "Assets/AB/x", "b/c" the text up to the next slash is not a
                // folder name.
                if (folder.find_first_of("\"\n\\ ") != std::string::npos) continue;
                std::string dep = AssetPath::BundleName(folder);
                // References to the bundle itself or to a folder that was not packed are dropped,
                // and the set removes repeats.
                if (dep != name && bundles.count(dep)) deps.insert(dep);
            }
        }
        manifest.bundles[name].direct.assign(deps.begin(), deps.end());
    }
    // Must follow the loop that fills every `direct` list and precede the writing below, which
    // stores each bundle's `all` list.
    manifest.ComputeAll();
    if (!engine::FileUtil::CreateDirectories(outDir)) {
        error = "cannot create '" + outDir + "'";
        return false;
    }
    for (auto& [name, files] : bundles) {
        Json assets = Json::array();
        for (const File& f : files) {
            bool text = IsUtf8Text(f.bytes);
            assets.push_back({{"path", f.path},
                              {"encoding", text ? "text" : "base64"},
                              {"data", text ? f.bytes : engine::Base64::Encode(f.bytes)}});
        }
        Json bundle = {
            {"format", 1}, {"name", name}, {"dependencies", manifest.bundles[name].all}, {"assets", assets}};
        if (!engine::FileUtil::WriteAllAtomic(engine::FileUtil::Join(outDir, name), bundle.dump(1), &error))
            return false;
        result.bundles.push_back(name);
    }
    Json main = {{"format", 1},
                 {"name", AssetPath::kMainBundle},
                 {"dependencies", Json::array()},
                 {"assets", Json::array({{{"path", AssetPath::kManifestAsset},
                                          {"encoding", "text"},
                                          {"data", manifest.ToJson().dump(1)}}})}};
    if (!engine::FileUtil::WriteAllAtomic(engine::FileUtil::Join(outDir, AssetPath::kMainBundle),
                                          main.dump(1), &error))
        return false;
    // Only files with the bundle extension are candidates, and those whose names were packed in
    // this run stay.
    for (const std::string& old : engine::FileUtil::ListFiles(outDir, AssetPath::kBundleExtension))
        if (!bundles.count(AssetPath::FileNameOf(old))) engine::FileUtil::Delete(old);
    return true;
}

}  // namespace grimhold::tools
