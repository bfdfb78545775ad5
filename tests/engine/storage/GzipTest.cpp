/*
 * Exercises gzip compression through files and in memory: round trips, progress calls and refused
 * inputs. Files are written and read back with FileUtil inside the test's temporary folder, so
 * both the bytes produced and the bytes left untouched after a failure can be compared.
 */
#include "TempDir.h"
#include "engine/storage/FileUtil.h"
#include "engine/storage/Gzip.h"

using engine::FileUtil;
using engine::Gzip;
using GzipTest = TempDirTest;

namespace {
// Repeatable bytes with no randomness: each step adds 7919 % 251 = 138 modulo 251, giving 0, 138,
// 25 and so on. The pattern repeats after 251 bytes and includes zeros and values above 127.
std::string Sample(size_t size) {
    std::string s(size, '\0');
    for (size_t i = 0; i < size; ++i) s[i] = static_cast<char>((i * 7919) % 251);
    return s;
}
}  // namespace

TEST_F(GzipTest, FileRoundTripReportsProgressPerBlock) {
    const std::string data = Sample(10000);
    ASSERT_TRUE(FileUtil::WriteAllAtomic(Path("in.bin"), data));
    std::vector<std::pair<int64_t, int64_t>> calls;
    auto record = [&](int64_t size, int64_t done) { calls.push_back({size, done}); };
    std::string error;
    ASSERT_TRUE(Gzip::CompressFile(Path("in.bin"), Path("in.gz"), record, &error)) << error;
    // 10000 bytes go in as 4096, 4096 and 1808; the running total is reported after each, then a
    // closing call repeats the full size.
    EXPECT_EQ(calls, (std::vector<std::pair<int64_t, int64_t>>{
                         {10000, 4096}, {10000, 8192}, {10000, 10000}, {10000, 10000}}));

    std::string packed, readError;
    ASSERT_TRUE(FileUtil::ReadAll(Path("in.gz"), 1u << 30, packed, readError));
    ASSERT_GE(packed.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(packed[0]), 0x1f);  // gzip magic
    EXPECT_EQ(static_cast<unsigned char>(packed[1]), 0x8b);

    calls.clear();
    ASSERT_TRUE(Gzip::DecompressFile(Path("in.gz"), Path("out.bin"), record, &error)) << error;
    std::string back;
    ASSERT_TRUE(FileUtil::ReadAll(Path("out.bin"), 1u << 30, back, readError));
    EXPECT_EQ(back, data);
    // Decompressed bytes are counted, so they pass the compressed length; the last call is the input length
    // twice.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2].second, 10000);
    EXPECT_EQ(calls.back(), (std::pair<int64_t, int64_t>{static_cast<int64_t>(packed.size()),
                                                         static_cast<int64_t>(packed.size())}));
}

TEST_F(GzipTest, EmptyInputRoundTrips) {
    std::string packed, back;
    ASSERT_TRUE(Gzip::Compress("", packed));
    ASSERT_TRUE(Gzip::Decompress(packed, back));
    EXPECT_EQ(back, "");
}

TEST_F(GzipTest, BadInputsFailWithAReasonAndLeaveTheOutputAlone) {
    const std::string data = Sample(5000);
    std::string packed;
    ASSERT_TRUE(Gzip::Compress(data, packed));
    // Half the data still starts with a valid header, so the failure comes from the missing end
    // and not from the magic bytes.
    ASSERT_TRUE(FileUtil::WriteAllAtomic(Path("truncated.gz"), packed.substr(0, packed.size() / 2)));
    ASSERT_TRUE(FileUtil::WriteAllAtomic(Path("garbage.gz"), "not gzip at all"));
    ASSERT_TRUE(FileUtil::WriteAllAtomic(Path("out.bin"), "previous"));
    ASSERT_TRUE(FileUtil::WriteAllAtomic(Path("same.bin"), data));
    struct Case {
        bool compress;
        std::string in, out;
        const char* mentions;
    };
    // same.bin is not gzip, yet decompressing it must complain of the same file, so that check
    // comes before the content is judged. The ./ spelling shows that comparing path text alone
    // would not do.
    const Case cases[] = {
        {false, Path("truncated.gz"), Path("out.bin"), "truncated"},
        {false, Path("garbage.gz"), Path("out.bin"), "corrupt"},
        {true, Path("missing.bin"), Path("out.bin"), "missing.bin"},
        {true, Path("same.bin"), Path("same.bin"), "same file"},
        {false, Path("same.bin"), Path("./same.bin"), "same file"},
    };
    for (const Case& c : cases) {
        std::string error;
        bool ok = c.compress ? Gzip::CompressFile(c.in, c.out, {}, &error)
                             : Gzip::DecompressFile(c.in, c.out, {}, &error);
        EXPECT_FALSE(ok) << c.in;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
    std::string text, readError;
    ASSERT_TRUE(FileUtil::ReadAll(Path("out.bin"), 1u << 30, text, readError));
    // Three failed runs were aimed at out.bin; none may have truncated or replaced it.
    EXPECT_EQ(text, "previous");
    ASSERT_TRUE(FileUtil::ReadAll(Path("same.bin"), 1u << 30, text, readError));
    EXPECT_EQ(text, data);
}
