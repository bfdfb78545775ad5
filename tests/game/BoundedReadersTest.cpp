/*
 * Puts things that are not whole, readable files of sensible size where the engine and game expect
 * their data, and checks that each reader refuses them. A table describes the readers: where the
 * file lies, how to read it and how to collect what was reported, be it in the log or in an error
 * list. The test pairs each reader with each kind of bad file, places it, reads, and looks for the
 * path in the report. The read fault and the log are shared between rounds, so both are reset
 * within each one.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

#include "SaveFixture.h"
#include "data/DefinitionReader.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/nav/NavMesh.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/StringTable.h"

namespace {

namespace fs = std::filesystem;

// What can stand where a reader expects a file: each is refused at once (none blocks, none is read
// without end), and the one file's failure touches nothing else.
enum class Bad { Fifo, DeviceLink, Sparse, FailingRead };

// Used in the failure trace only, to tell which kind of file a failing round had placed.
const char* NameOf(Bad b) {
    switch (b) {
        case Bad::Fifo:
            return "a FIFO";
        case Bad::DeviceLink:
            return "a link to /dev/zero";
        case Bad::Sparse:
            return "a 300 MB sparse file";
        case Bad::FailingRead:
            return "a read that fails";
    }
    // Reached only by a value outside the four enumerators.
    return "";
}

void Place(Bad b, const fs::path& path) {
    fs::create_directories(path.parent_path());
    // Neither mkfifo nor a new symlink replaces an existing entry. Removing a link takes away the
    // link, not the device it points to.
    fs::remove(path);
    switch (b) {
        case Bad::Fifo:
            // Opening a FIFO for reading normally waits for a writer, so a reader that opens it
            // without checking would hang the test.
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
            break;
        case Bad::DeviceLink:
            // Reading this device never reaches an end, so a reader that waits for one would not
            // stop.
            fs::create_symlink("/dev/zero", path);
            break;
        case Bad::Sparse: {
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0600);
            ASSERT_GE(fd, 0);
            // 300 << 20 is 314,572,800 bytes. Only the length is set and no data is written, so
            // the file is quick to make and takes almost no disk space.
            ASSERT_EQ(::ftruncate(fd, 300 << 20), 0);
            ::close(fd);
            break;
        }
        case Bad::FailingRead:
            // The file itself is small and well-formed JSON, so the refusal comes from the fault
            // and not from its size or kind.
            ASSERT_TRUE(engine::FileUtil::WriteAllAtomic(path.string(), "{}"));
            // The path is captured by value because the hook outlives this function. Other files
            // get 0, meaning no fault, so the good archive beside a bad one can still be read.
            engine::FileUtil::readFault = [path](const std::string& file, size_t) {
                return file == path.string() ? EIO : 0;
            };
            break;
    }
}

class BoundedReaders : public SaveFixture {};

TEST_F(BoundedReaders, EveryReaderRefusesWhatIsNoWholeRegularFileAndNamesIt) {
    const fs::path content = dir / "content";
    engine::Application::set_contentPath(content.string());
    const std::string goodArchive = ArchiveSerializer::Write(Archive("1700000000", "qad"));
    struct Reader {
        const char* what;
        fs::path file;
        // Readers that list a folder pass over a FIFO or a device without opening it, saying nothing.
        bool listsFolder;
        // Reads; true when the bad file was taken as data. `said` is what the reader reported.
        std::function<bool(std::string& said)> read;
    };
    const Reader readers[] = {
        {"settings", dir / engine::PlayerPrefs::kFileName, false,
         [&](std::string& said) {
             // The settings are kept in memory, so they must be read again for the bad file to be
             // met at all.
             engine::PlayerPrefs::Reload();
             const bool loaded = engine::PlayerPrefs::HasKey("Volume");
             said = log.Dump();
             return loaded;
         }},
        {"archives", dir / "1700000001.save", true,
         [&](std::string& said) {
             // The lambda runs once for each kind of bad file, so the good archive is written
             // afresh each time.
             engine::FileUtil::WriteAllAtomic((dir / "1700000000.save").string(), goodArchive);
             Await(archives->Init());
             said = log.Dump();
             // The good archive beside it is listed whatever happens to the bad one.
             EXPECT_EQ(archives->AllArchive.size(), 1u);
             // One entry is the good archive alone; a second would mean that the bad file was
             // listed as well.
             return archives->AllArchive.size() != 1u;
         }},
        {"scene", content / "Scenes/Bad.scene.json", false,
         [&](std::string& said) {
             const bool loaded = engine::SceneLoader::Build(*world, *world->CreateScene("Bad"),
                                                            (content / "Scenes/Bad.scene.json").string());
             said = log.Dump();
             return loaded;
         }},
        {"bundle", dir / "assets/ui.bundle", false,
         [&](std::string& said) {
             const bool loaded =
                 engine::AssetBundle::LoadFromFile((dir / "assets/ui.bundle").string()) != nullptr;
             said = log.Dump();
             return loaded;
         }},
        {"navigation mesh", dir / "assets/Bad.navmesh", false,
         [&](std::string& said) {
             // This loader reports through its argument instead of the log, so said is passed
             // straight in.
             return engine::NavMesh::Load((dir / "assets/Bad.navmesh").string(), said) != nullptr;
         }},
        {"string table (a resource, as templates and data assets are)",
         content / "Resources/Localization/UI.json", true,
         [&](std::string& said) {
             const bool loaded = engine::Resources::Load<engine::StringTable>("Localization/UI") != nullptr;
             said = log.Dump();
             return loaded;
         }},
        {"project settings", content / "project.json", false,
         [&](std::string& said) {
             engine::ProjectSettings settings;
             const bool loaded = engine::ProjectSettings::Load((content / "project.json").string(), settings);
             said = log.Dump();
             return loaded;
         }},
        {"animator controller", content / "Player.controller.json", false,
         [&](std::string& said) {
             std::vector<std::string> errors;
             const bool loaded = engine::AnimatorController::LoadFromFile(
                                     (content / "Player.controller.json").string(), errors) != nullptr;
             // The errors come back as a list; they are joined so that one search for the path
             // serves all the readers.
             for (const std::string& e : errors) said += e + "\n";
             return loaded;
         }},
        {"definition", content / "Resources/Data/Overview.json", false,
         [&](std::string& said) {
             // A new reader for each round, so its errors belong to this read alone.
             DefinitionReader reader(content.string());
             const bool loaded = reader.LoadResource("Data/Overview") != nullptr;
             for (const std::string& e : reader.errors()) said += e + "\n";
             return loaded;
         }},
    };
    for (const Reader& r : readers)
        for (Bad b : {Bad::Fifo, Bad::DeviceLink, Bad::Sparse, Bad::FailingRead}) {
            // Adds the reader and the kind of file to failure messages, which would otherwise
            // point to the same few lines for each pair.
            SCOPED_TRACE(std::string(r.what) + ", " + NameOf(b));
            Place(b, r.file);
            // Cleared after the file is placed and before the read, so that the report holds only
            // what this reader said.
            log.Clear();
            std::string said;
            EXPECT_FALSE(r.read(said));
            // Cleared before the next round, which would otherwise still have its reads of this
            // path fail.
            engine::FileUtil::readFault = nullptr;
            // A folder-listing reader opens only regular files, so it owes a message for the
            // sparse file and the failing read but not for the FIFO or the device. For archives
            // with a FIFO this is false and no path is looked for; for settings with a FIFO it is
            // true.
            const bool opened = !r.listsFolder || b == Bad::Sparse || b == Bad::FailingRead;
            if (opened) {
                EXPECT_NE(said.find(r.file.string()), std::string::npos) << said;
            }
            // Leaves nothing bad in the folders that the later readers share.
            fs::remove(r.file);
        }
}

}  // namespace
