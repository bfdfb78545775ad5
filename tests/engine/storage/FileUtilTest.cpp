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

    std::string text;
    ASSERT_TRUE(FileUtil::ReadAll(Path("a.save"), text));
    EXPECT_EQ(text, "second");
    ASSERT_TRUE(FileUtil::ReadAll(Path("b.save"), text));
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

TEST_F(FileUtilTest, FailuresAreReportedNotThrown) {
    std::string text = "kept", error;
    EXPECT_FALSE(FileUtil::ReadAll(Path("missing"), text, &error));
    EXPECT_EQ(text, "kept");
    EXPECT_NE(error.find("missing"), std::string::npos);
    EXPECT_FALSE(FileUtil::ReadAll(dir.string(), text, &error));
    ASSERT_TRUE(FileUtil::WriteAllAtomic(Path("file"), "x"));
    EXPECT_FALSE(FileUtil::WriteAllAtomic(Path("file/child"), "y", &error));  // parent is a file
}
