#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/FileChangeInfo.h"

namespace Krv::Compress::GZip {

// gzip (RFC 1952) files, with progress after every 4096-byte block and once more at the end with the
// input length twice. The threaded variants run on a thread of their own; every such thread is joined
// by WaitAll or, at the latest, when the process exits.
class GZipFile {
public:
    // Called once on the working thread when a threaded job ends; `error` is empty on success.
    using CompletionDelegate = std::function<void(bool ok, const std::string& error)>;

    class CodeProgress {
    public:
        Info::ProgressDelegate m_ProgressDelegate;

        CodeProgress() = default;
        explicit CodeProgress(Info::ProgressDelegate progress) : m_ProgressDelegate(std::move(progress)) {}
        void SetProgress(int64_t /*inSize*/, int64_t /*outSize*/) {}
        void SetProgressPercent(int64_t fileSize, int64_t processSize) {
            if (m_ProgressDelegate) m_ProgressDelegate(fileSize, processSize);
        }
    };

    // The handle of a threaded job. Dropping it neither stops nor waits for the job.
    class Job {
    public:
        Job() = default;
        // Blocks until the job and its completion callback have run.
        void Wait() const;
        bool IsDone() const;
        bool Succeeded() const;
        std::string Error() const;

        struct State;  // shared with the working thread

    private:
        friend class GZipFile;
        std::shared_ptr<State> state_;
    };

    // On the calling thread. False with `error` set for a missing input, an unwritable output, the
    // same path for both or (decompressing) corrupt data; the output is then left as it was.
    static bool Compress(const std::string& inpath, const std::string& outpath,
                         const Info::ProgressDelegate& progress = {}, std::string* error = nullptr);
    static bool DeCompress(const std::string& inpath, const std::string& outpath,
                           const Info::ProgressDelegate& progress = {}, std::string* error = nullptr);

    // The same work on a new thread; progress and `done` are called there, failures go to `done`.
    static Job CompressAsync(const std::string& inpath, const std::string& outpath,
                             Info::ProgressDelegate progress = {}, CompletionDelegate done = {});
    static Job DeCompressAsync(const std::string& inpath, const std::string& outpath,
                               Info::ProgressDelegate progress = {}, CompletionDelegate done = {});

    // Joins every job thread started so far.
    static void WaitAll();

private:
    static Job Start(Info::FileChangeInfo info, bool compress, CompletionDelegate done);
};

}  // namespace Krv::Compress::GZip
