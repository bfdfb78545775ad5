/*
 * Answers fetch requests from local files: the address is sorted by its scheme, then the file is
 * read under a size limit. Failures come back in the response's error text.
 */
#include "engine/storage/WebRequest.h"

#include <algorithm>
#include <cctype>

#include "engine/storage/FileUtil.h"
#include "engine/task/TaskScheduler.h"

namespace engine {

namespace {
// Only the characters of s are lowered, so the prefix must be given in lower case. The cast is
// needed because tolower is undefined for negative char values.
bool StartsWithNoCase(const std::string& s, const std::string& prefix) {
    if (s.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), s.begin(),
                      [](char p, char c) { return p == std::tolower(static_cast<unsigned char>(c)); });
}
}  // namespace

WebResponse WebRequest::GetNow(const std::string& url) {
    WebResponse r;
    if (StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://")) {
        r.error = "Cannot fetch '" + url + "': remote addresses are not available (no network)";
        return r;
    }
    std::string path = url;
    if (StartsWithNoCase(url, "file://"))
        path = url.substr(7);
    else if (url.find("://") != std::string::npos) {
        r.error = "Cannot fetch '" + url + "': unsupported address scheme";
        return r;
    }
    std::string error;
    if (!FileUtil::ReadAll(path, kMaxResponseBytes, r.data, error)) {
        r.error = "Cannot fetch '" + url + "': " + error;
        return r;
    }
    r.ok = true;
    return r;
}

// The address is taken by value because the coroutine is suspended before using it, when a
// caller's string may be gone.
Task<WebResponse> WebRequest::Get(std::string url) {
    co_await NextFrame();
    co_return GetNow(url);
}

}  // namespace engine
