/*
 * Packs and unpacks gzip data through zlib, in memory or from file to file. The file operations
 * check the two paths, read the whole input under a size limit, run the in-memory operation and
 * write the result atomically. The in-memory pair pushes data through a fixed block buffer into a
 * local string, and swaps it into the caller's string only on success. No state outlives a call.
 */
#include "engine/storage/Gzip.h"

#include <zlib.h>

#include <algorithm>

#include "engine/storage/FileUtil.h"

namespace engine {

namespace {

// zlib reads the window size and the wrapper from one number: adding 16 to the window bits selects
// the gzip header and trailer in place of the zlib ones, for both directions.
constexpr int kGzipWindow = 15 + 16;  // 15-bit window, gzip wrapper

void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

// Runs before anything is read, because the final write renames a new file over the output and
// would replace the input if both were one file.
bool CheckPaths(const std::string& inPath, const std::string& outPath, std::string* error) {
    if (FileUtil::SamePath(inPath, outPath)) {
        SetError(error, "input and output are the same file '" + inPath + "'");
        return false;
    }
    return true;
}

}  // namespace

bool Gzip::Compress(const std::string& data, std::string& out, const Progress& progress, std::string* error) {
    z_stream zs{};
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        SetError(error, "cannot start the compressor");
        return false;
    }
    // Ends the stream however this returns, a throwing progress callback included.
    struct End {
        // The guard is declared after deflateInit2 succeeded, so deflateEnd never runs on a stream
        // that was not set up.
        z_stream& zs;
        ~End() { deflateEnd(&zs); }
    } end{zs};
    std::string result;
    unsigned char buffer[kBlockSize];
    const int64_t total = static_cast<int64_t>(data.size());
    size_t offset = 0;
    bool ok = true;
    // The body runs at least once, so empty input still gets a Z_FINISH call and yields a valid
    // gzip stream. For 10000 bytes the blocks are 4096, 4096 and 1808; the last one brings offset
    // to 10000 and selects Z_FINISH.
    do {
        size_t block = std::min(kBlockSize, data.size() - offset);
        zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data() + offset));
        zs.avail_in = static_cast<uInt>(block);
        offset += block;
        int flush = offset >= data.size() ? Z_FINISH : Z_NO_FLUSH;
        int rc;
        do {
            zs.next_out = buffer;
            zs.avail_out = sizeof buffer;
            rc = deflate(&zs, flush);
            // Other codes are no failure here: when the previous call filled the buffer exactly,
            // the next may return Z_BUF_ERROR with nothing written, which appends 0 bytes and ends
            // the inner loop.
            if (rc == Z_STREAM_ERROR) {
                ok = false;
                break;
            }
            result.append(reinterpret_cast<char*>(buffer), sizeof buffer - zs.avail_out);
        } while (zs.avail_out == 0);
        if (!ok) break;
        if (block > 0 && progress) progress(total, static_cast<int64_t>(offset));
        if (flush == Z_FINISH) break;
    } while (true);
    if (!ok) {
        SetError(error, "compression failed");
        return false;
    }
    if (progress) progress(total, total);
    out.swap(result);
    return true;
}

bool Gzip::Decompress(const std::string& data, std::string& out, const Progress& progress,
                      std::string* error) {
    z_stream zs{};
    if (inflateInit2(&zs, kGzipWindow) != Z_OK) {
        SetError(error, "cannot start the decompressor");
        return false;
    }
    struct End {
        z_stream& zs;
        ~End() { inflateEnd(&zs); }
    } end{zs};
    std::string result;
    unsigned char buffer[kBlockSize];
    const int64_t total = static_cast<int64_t>(data.size());
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    zs.avail_in = static_cast<uInt>(data.size());
    int rc = Z_OK;
    // Input is handed over whole and zlib advances next_in itself; only the output is cut into
    // blocks. The loop ends at the stream's own end mark, not when the input is used up.
    while (rc != Z_STREAM_END) {
        zs.next_out = buffer;
        zs.avail_out = sizeof buffer;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        size_t produced = sizeof buffer - zs.avail_out;
        result.append(reinterpret_cast<char*>(buffer), produced);
        if (produced > 0 && progress) progress(total, static_cast<int64_t>(result.size()));
        // Catches input that stops where inflate could still consume bytes but had nothing to
        // write, such as inside the header.
        if (rc == Z_OK && produced == 0 && zs.avail_in == 0) {
            rc = Z_BUF_ERROR;  // input ended before the stream did
            break;
        }
    }
    if (rc != Z_STREAM_END) {
        SetError(error, rc == Z_BUF_ERROR ? "compressed data is truncated" : "compressed data is corrupt");
        return false;
    }
    if (progress) progress(total, total);
    out.swap(result);
    return true;
}

bool Gzip::CompressFile(const std::string& inPath, const std::string& outPath, const Progress& progress,
                        std::string* error) {
    if (!CheckPaths(inPath, outPath, error)) return false;
    std::string data, packed;
    // ReadAll needs a string to write its message to, while the caller's error may be null.
    if (std::string why; !FileUtil::ReadAll(inPath, kMaxFileBytes, data, why)) {
        SetError(error, why);
        return false;
    }
    if (!Compress(data, packed, progress, error)) return false;
    return FileUtil::WriteAllAtomic(outPath, packed, error);
}

bool Gzip::DecompressFile(const std::string& inPath, const std::string& outPath, const Progress& progress,
                          std::string* error) {
    if (!CheckPaths(inPath, outPath, error)) return false;
    std::string data, plain;
    if (std::string why; !FileUtil::ReadAll(inPath, kMaxFileBytes, data, why)) {
        SetError(error, why);
        return false;
    }
    if (!Decompress(data, plain, progress, error)) {
        // Decompress knows no file name, so it is added here; messages from ReadAll name the file
        // already.
        if (error) *error = "'" + inPath + "': " + *error;
        return false;
    }
    return FileUtil::WriteAllAtomic(outPath, plain, error);
}

}  // namespace engine
