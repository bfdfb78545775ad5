#include "TempDir.h"
#include "engine/core/World.h"
#include "engine/storage/FileUtil.h"
#include "engine/storage/WebRequest.h"

using engine::WebRequest;
using WebRequestTest = TempDirTest;

TEST_F(WebRequestTest, ReadsLocalFilesAndRefusesRemoteAddresses) {
    ASSERT_TRUE(engine::FileUtil::WriteAllAtomic(Path("ui.ab"), "bundle"));
    struct Case {
        std::string url;
        bool ok;
        const char* mentions;
    };
    // mentions is a piece of text that r.error must contain, and it is looked at only for the
    // failing rows. The HTTPS row needs the scheme to be matched without regard to case.
    const Case cases[] = {
        {"file://" + Path("ui.ab"), true, ""},
        {Path("ui.ab"), true, ""},
        {"http://example.org/ui.ab", false, "no network"},
        {"HTTPS://example.org/ui.ab", false, "no network"},
        {"ftp://example.org/ui.ab", false, "unsupported"},
        {Path("missing.ab"), false, "missing.ab"},
    };
    for (const Case& c : cases) {
        engine::WebResponse r = WebRequest::GetNow(c.url);
        EXPECT_EQ(r.ok, c.ok) << c.url;
        if (c.ok)
            EXPECT_EQ(r.data, "bundle");
        else
            EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
    }
}

TEST_F(WebRequestTest, GetCompletesOnTheNextFrame) {
    ASSERT_TRUE(engine::FileUtil::WriteAllAtomic(Path("ui.ab"), "bundle"));
    engine::World world;
    // Even a local file is not delivered at once: the task stays open until the world has been
    // stepped.
    auto task = WebRequest::Get("file://" + Path("ui.ab"));
    EXPECT_FALSE(task.IsCompleted());
    world.Step(1 / 60.f);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result().data, "bundle");
}
