#include "engine/assets/AssetPath.h"

#include <algorithm>
#include <cctype>

namespace engine {

std::string AssetPath::ToLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string AssetPath::BundleName(const std::string& folder) {
    return ToLower(folder) + kBundleExtension;
}

bool AssetPath::Split(const std::string& path, std::string& bundle, std::string& asset) {
    const std::string prefix = kPrefix;
    size_t at = path.find(prefix);
    if (at == std::string::npos) return false;
    std::string rest = path.substr(at + prefix.size());
    size_t slash = rest.find('/');
    if (slash == std::string::npos || slash == 0) return false;
    std::string name = FileNameOf(rest);
    if (name.empty()) return false;
    bundle = BundleName(rest.substr(0, slash));
    asset = name;
    return true;
}

std::string AssetPath::FileNameOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string AssetPath::StemOf(const std::string& path) {
    std::string name = FileNameOf(path);
    size_t dot = name.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

bool AssetPath::EndsWithNoCase(const std::string& text, const std::string& suffix) {
    if (text.size() < suffix.size()) return false;
    return ToLower(text.substr(text.size() - suffix.size())) == ToLower(suffix);
}

}  // namespace engine
