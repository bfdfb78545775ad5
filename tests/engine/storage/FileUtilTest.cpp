#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "TempDir.h"
#include "engine/storage/FileUtil.h"

using engine::FileUtil;
using FileUtilTest = TempDirTest;

TEST_F(FileUtilTest, WritesReadsListsAndDeletes) {
    ASSERT_TRUE(FileUtil::WriteAllAtomic(Path("b.save"), std::string("bin\0ary", 7)));
    ASSERT_TRUE(FileUtil::WriteAllAtomic(Path("a.save"), "first"));
    ASSERT_TRUE(FileUtil::WriteAllAtomic(Path("a.save"), "second"));  // replaced whole
    ASSERT_TRUE(FileUtil::WriteAllAtomic(Path("notes.txt"), "x"));
    ASSERT_TRUE(FileUtil::WriteAllAtomic(Path("sub/deeper/c.save"), "made folders"));
    std::filesystem::create_directories(dir / "folder.save");

    std::string text, error;
    ASSERT_TRUE(FileUtil::ReadAll(Path("a.save"), 100, text, error)) << error;
    EXPECT_EQ(text, "second");
    ASSERT_TRUE(FileUtil::ReadAll(Path("b.save"), 7, text, error)) << error;  // exactly the limit
    EXPECT_EQ(text, std::string("bin\0ary", 7));
    // Only regular files of the extension, sorted, and no temporary files left behind.
    EXPECT_EQ(FileUtil::ListFiles(dir.string(), ".save"),
              (std::vector<std::string>{Path("a.save"), Path("b.save")}));
    EXPECT_EQ(FileUtil::ListFiles(dir.string(), "").size(), 3u);
    EXPECT_TRUE(FileUtil::ListFiles(Path("missing"), ".save").empty());

    EXPECT_TRUE(FileUtil::Delete(Path("a.save")));
    EXPECT_FALSE(FileUtil::Exists(Path("a.save")));
    EXPECT_TRUE(FileUtil::Delete(Path("a.save")));  // already gone
}

TEST_F(FileUtilTest, FailedWritesAreReportedNotThrown) {
    std::string error;
    ASSERT_TRUE(FileUtil::WriteAllAtomic(Path("file"), "x"));
    EXPECT_FALSE(FileUtil::WriteAllAtomic(Path("file/child"), "y", &error));  // parent is a file
}

// Whatever sits at the path, the read returns at once, holds at most the limit, and a refusal
// names the file and leaves the caller's bytes alone.
TEST_F(FileUtilTest, ReadsOnlyWholeRegularFilesWithinTheLimit) {
    constexpr size_t kLimit = 1000;
    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", Path("zero"));
    ASSERT_TRUE(FileUtil::WriteAllAtomic(Path("over"), std::string(kLimit + 1, 'x')));
    {
        // Sparse: 300 MB on paper, nothing on the disk.
        const int fd = ::open(Path("sparse").c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, 300 << 20), 0);
        ::close(fd);
    }
    ASSERT_TRUE(FileUtil::WriteAllAtomic(Path("cut"), std::string(500, 'x')));
    ASSERT_TRUE(FileUtil::WriteAllAtomic(Path("failing"), std::string(500, 'x')));
    std::filesystem::create_directories(Path("folder"));

    struct Case {
        std::string path;
        std::function<int(size_t)> fault;
        std::string says;
    };
    const Case cases[] = {
        {Path("fifo"), nullptr, "is not a regular file"},
        {Path("zero"), nullptr, "is not a regular file"},
        {Path("over"), nullptr, "is larger than the 1000 bytes it may hold"},
        {Path("sparse"), nullptr, "is larger than the 1000 bytes it may hold"},
        {Path("folder"), nullptr, "is a folder"},
        {Path("missing"), nullptr, "No such file"},
        // The kernel's own failure: memory at address 0 cannot be read.
        {"/proc/self/mem", nullptr, "Input/output error"},
        {Path("failing"), [](size_t) { return EIO; }, "cannot read"},
        // The file shrank under the read (or the disk gave less than it holds).
        {Path("cut"), [](size_t) { return -1; }, "ended after 0 of its 500 bytes"},
    };
    for (const Case& c : cases) {
        FileUtil::readFault = [&](const std::string&, size_t at) {
            if (c.fault) return c.fault(at);
            return 0;
        };
        std::string out = "kept", error;
        EXPECT_FALSE(FileUtil::ReadAll(c.path, kLimit, out, error)) << c.path;
        EXPECT_EQ(out, "kept") << c.path;
        EXPECT_NE(error.find("'" + c.path + "'"), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    FileUtil::readFault = nullptr;
    // A file whose size is not told (as in /proc) is read to its end.
    std::string status, error;
    ASSERT_TRUE(FileUtil::ReadAll("/proc/self/status", 1u << 20, status, error)) << error;
    EXPECT_NE(status.find("Name:"), std::string::npos);
    EXPECT_EQ(FileUtil::SizeText(16u << 20), "16 MiB");
}
