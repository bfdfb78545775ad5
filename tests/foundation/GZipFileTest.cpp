/*
 * Compresses and unpacks real files in a temporary directory made for each test, through both the
 * blocking calls of GZipFile and the threaded ones that return a Job. A threaded result arrives
 * twice, through the completion callback and through the job's Succeeded and Error, and the two
 * must agree. The tests call Wait before reading anything the worker fills in, since callbacks
 * write straight into local variables.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/FileUtil.h"
#include "foundation/GZipFile.h"

using Krv::Compress::GZip::GZipFile;

namespace {

namespace fs = std::filesystem;

class GZipFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        // The process id separates test processes running at the same time, and the counter
        // separates the tests within one process.
        dir = fs::temp_directory_path() /
              ("grimhold_gzip_" + std::to_string(getpid()) + "_" + std::to_string(++counter));
        fs::create_directories(dir);
        input.reserve(10000);
        // The i / 13 term shifts the letters, which would otherwise repeat every 26 bytes: i = 1
        // gives 'h', i = 13 gives 'o'. The length of 10000 is not a multiple of 4096, so the last
        // block is a short one.
        for (int i = 0; i < 10000; ++i) input.push_back(static_cast<char>('a' + (i * 7 + i / 13) % 26));
        ASSERT_TRUE(engine::FileUtil::WriteAllAtomic(Path("in.txt"), input));
    }
    void TearDown() override {
        // Jobs must finish before their directory is removed, or a worker could still be using
        // files in it. The error_code overload keeps a failed removal from throwing out of the
        // teardown.
        GZipFile::WaitAll();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string Path(const std::string& name) const { return (dir / name).string(); }
    std::string Read(const std::string& name) const {
        std::string out, readError;
        engine::FileUtil::ReadAll(Path(name), 1u << 30, out, readError);
        return out;
    }

    // Progress calls arrive on the working thread for the threaded variants.
    struct Recorder {
        std::mutex mutex;
        std::vector<std::pair<int64_t, int64_t>> calls;
        // The delegate keeps a pointer to this recorder, which must therefore outlive the job. The
        // lock covers the appends only; tests read calls without it once the work has ended.
        Krv::Compress::Info::ProgressDelegate Delegate() {
            return [this](int64_t fileSize, int64_t processSize) {
                std::lock_guard<std::mutex> lock(mutex);
                calls.emplace_back(fileSize, processSize);
            };
        }
    };

    fs::path dir;
    std::string input;
};

TEST_F(GZipFileTest, RoundTripReportsProgressPerBlockThenOnceMore) {
    Recorder progress;
    std::string error;
    ASSERT_TRUE(GZipFile::Compress(Path("in.txt"), Path("in.gz"), progress.Delegate(), &error)) << error;
    // 10000 bytes in blocks of 4096 report 4096, 8192 and, after the last 1808 bytes, 10000; a
    // closing call repeats the total.
    const std::vector<std::pair<int64_t, int64_t>> expected = {
        {10000, 4096}, {10000, 8192}, {10000, 10000}, {10000, 10000}};
    EXPECT_EQ(progress.calls, expected);
    std::string packed = Read("in.gz");
    ASSERT_GE(packed.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(packed[0]), 0x1f);  // a gzip member
    EXPECT_EQ(static_cast<unsigned char>(packed[1]), 0x8b);

    Recorder unpacking;
    ASSERT_TRUE(GZipFile::DeCompress(Path("in.gz"), Path("out.txt"), unpacking.Delegate(), &error)) << error;
    EXPECT_EQ(Read("out.txt"), input);
    ASSERT_FALSE(unpacking.calls.empty());
    // When unpacking, the file size is that of the packed input, and the closing call reports it
    // as processed too. The calls before it count plain bytes, so the second number need not rise
    // steadily.
    EXPECT_EQ(unpacking.calls.back(), std::make_pair(int64_t(packed.size()), int64_t(packed.size())));
    // Decompressed bytes are counted, so the count before the last call reaches the plain length.
    EXPECT_EQ(unpacking.calls[unpacking.calls.size() - 2].second, 10000);
}

TEST_F(GZipFileTest, ThreadedVariantsReportCompletionThroughTheCallback) {
    Recorder progress;
    struct Outcome {
        bool called = false, ok = false;
        std::string error;
    } packed, unpacked;
    // Builds a callback that writes into the given Outcome by reference, so the Outcome has to
    // live until the job is done.
    auto into = [](Outcome& o) { return [&o](bool ok, const std::string& error) { o = {true, ok, error}; }; };
    GZipFile::Job job =
        GZipFile::CompressAsync(Path("in.txt"), Path("in.gz"), progress.Delegate(), into(packed));
    job.Wait();
    EXPECT_TRUE(packed.called);
    EXPECT_TRUE(packed.ok) << packed.error;
    EXPECT_TRUE(job.Succeeded());
    EXPECT_EQ(progress.calls.size(), 4u);

    GZipFile::Job back = GZipFile::DeCompressAsync(Path("in.gz"), Path("out.txt"), {}, into(unpacked));
    back.Wait();
    EXPECT_TRUE(unpacked.ok) << unpacked.error;
    EXPECT_EQ(Read("out.txt"), input);
}

TEST_F(GZipFileTest, FailuresAndSamePathRefusalReachTheCallback) {
    ASSERT_TRUE(engine::FileUtil::WriteAllAtomic(Path("bad.gz"), "not gzip at all"));
    struct Case {
        std::string name;
        bool compress;
        std::string in, out, errorPart;
    };
    // An empty errorPart matches any text, so the missing input only has to give some message. The
    // path with a dot names the same file under another spelling, so comparing the raw strings
    // would not catch it.
    const std::vector<Case> cases = {
        {"missing input", true, Path("none.txt"), Path("none.gz"), ""},
        {"same path", true, Path("in.txt"), Path("in.txt"), "same file"},
        {"same path through dots", false, Path("in.txt"), (dir / "." / "in.txt").string(), "same file"},
        {"corrupt input", false, Path("bad.gz"), Path("bad.txt"), "corrupt"},
        {"unwritable output", true, Path("in.txt"), Path("in.txt") + "/in.gz", "cannot"},  // below a file
    };
    for (const Case& c : cases) {
        // Both start opposite to the expected result, so a callback that never runs cannot pass as
        // a reported failure.
        bool called = false, ok = true;
        std::string error;
        auto done = [&](bool success, const std::string& text) {
            called = true;
            ok = success;
            error = text;
        };
        // A refused request still returns a job that can be waited on, and its Error carries the
        // same text as the callback.
        GZipFile::Job job = c.compress ? GZipFile::CompressAsync(c.in, c.out, {}, done)
                                       : GZipFile::DeCompressAsync(c.in, c.out, {}, done);
        job.Wait();
        EXPECT_TRUE(called) << c.name;
        EXPECT_FALSE(ok) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.name << ": " << error;
        EXPECT_FALSE(job.Succeeded()) << c.name;
        EXPECT_EQ(job.Error(), error) << c.name;
    }
    EXPECT_EQ(Read("in.txt"), input);  // never overwritten by its own output

    std::string error;
    EXPECT_FALSE(GZipFile::Compress(Path("in.txt"), Path("in.txt"), {}, &error));
    EXPECT_NE(error.find("same file"), std::string::npos) << error;
    EXPECT_EQ(Read("in.txt"), input);
}

TEST_F(GZipFileTest, ThrowingProgressEndsTheJobAsAFailure) {
    bool ok = true;
    std::string error;
    // The exception must not escape the worker: it ends the job, and its text comes back through
    // the callback.
    GZipFile::Job job = GZipFile::CompressAsync(
        Path("in.txt"), Path("in.gz"), [](int64_t, int64_t) { throw std::runtime_error("stop"); },
        [&](bool success, const std::string& text) {
            ok = success;
            error = text;
        });
    job.Wait();
    EXPECT_FALSE(ok);
    EXPECT_NE(error.find("stop"), std::string::npos) << error;

    std::string syncError;
    // The blocking form also turns the exception into false plus a message. Its input is whatever
    // the stopped job above left in in.gz.
    EXPECT_FALSE(GZipFile::DeCompress(
        Path("in.gz"), Path("out.txt"), [](int64_t, int64_t) { throw std::runtime_error("halt"); },
        &syncError));
    EXPECT_NE(syncError.find("halt"), std::string::npos) << syncError;
}

}  // namespace
