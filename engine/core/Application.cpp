/*
 * Holds the process-wide paths in function-local statics, which are built on first use and so are
 * ready even for code running during static initialisation. The getters return references to those
 * strings, so a reference kept by a caller sees later set calls. Quitting and the playing state
 * are delegated to World.
 */
#include "engine/core/Application.h"

#include "engine/core/World.h"

namespace engine {

namespace {
std::string& DataPath() {
    static std::string path = ".";
    return path;
}
std::string& ContentPath() {
    static std::string path = "content";
    return path;
}
std::string& StreamingPath() {
    static std::string path = "assets";
    return path;
}
}  // namespace

void Application::Quit() {
    World::Get().RequestQuit();
}
bool Application::isPlaying() {
    return World::Current() != nullptr;
}
const std::string& Application::persistentDataPath() {
    return DataPath();
}
void Application::set_persistentDataPath(const std::string& path) {
    DataPath() = path;
}
const std::string& Application::contentPath() {
    return ContentPath();
}
void Application::set_contentPath(const std::string& path) {
    ContentPath() = path;
}
const std::string& Application::streamingAssetsPath() {
    return StreamingPath();
}
void Application::set_streamingAssetsPath(const std::string& path) {
    StreamingPath() = path;
}

}  // namespace engine
