/*
 * Runs gzip work on files, either on the calling thread or on one new thread per job. Both routes
 * end in Run, which adapts the caller's progress delegate to the engine's stream code. A threaded
 * job publishes its result through a State that its worker and the Job handles share, guarded by
 * that State's own mutex. The thread itself goes to one process-wide list, which joins finished
 * threads when a new job is added and the rest in WaitAll or at exit. The completion callback runs
 * before the job is marked done, and both waiting and thread clean-up depend on that order.
 */
#include "foundation/GZipFile.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/storage/Gzip.h"

namespace Krv::Compress::GZip {

// The worker and the Job handles hold this through shared_ptr, so it outlives whichever lets go
// first. The mutex guards the three result fields; `done` goes from false to true once, and `ok`
// and `error` are written under the same lock.
struct GZipFile::Job::State {
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    bool done = false;
    bool ok = false;
    std::string error;
};

namespace {

// Every job thread, joined before the process ends so none outlives its callers' data.
class Workers {
public:
    ~Workers() { JoinAll(); }

    // Also collects threads whose jobs have ended, so the list doesn't grow with every job ever
    // started.
    void Add(std::thread thread, std::shared_ptr<GZipFile::Job::State> state) {
        std::vector<std::thread> finished;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // No step forward after an erase, because the next entry has just moved into slot i.
            // Both vectors are erased at the same index: thread i must stay paired with state i.
            for (size_t i = 0; i < threads_.size();) {
                if (IsDone(*states_[i])) {
                    finished.push_back(std::move(threads_[i]));
                    threads_.erase(threads_.begin() + static_cast<std::ptrdiff_t>(i));
                    states_.erase(states_.begin() + static_cast<std::ptrdiff_t>(i));
                } else {
                    ++i;
                }
            }
            threads_.push_back(std::move(thread));
            states_.push_back(std::move(state));
        }
        // Joined after the lock is released, so other callers don't wait for it. A job in this
        // list has already set `done` and has only its notify left, so the join is short. A job
        // whose callback calls Add is not yet done, so it can't end up joining itself here.
        for (std::thread& t : finished) t.join();
    }

    // A finishing job may start another, so take the list until it stays empty.
    void JoinAll() {
        while (true) {
            std::vector<std::thread> threads;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                // The list is taken under the lock and joined outside it. A completion callback
                // that starts another job needs this mutex in Add, and joining while holding it
                // would deadlock.
                threads.swap(threads_);
                states_.clear();
            }
            if (threads.empty()) return;
            // When a job's own callback calls WaitAll, the list contains the calling thread. A
            // thread cannot join itself, so that one is detached and the others are joined.
            for (std::thread& t : threads)
                if (t.joinable() && t.get_id() != std::this_thread::get_id())
                    t.join();
                else if (t.joinable())
                    t.detach();
        }
    }

private:
    static bool IsDone(GZipFile::Job::State& state);
    std::mutex mutex_;
    std::vector<std::thread> threads_;
    std::vector<std::shared_ptr<GZipFile::Job::State>> states_;
};

Workers& TheWorkers() {
    // Built on the first threaded job or WaitAll; its destructor does the last join during process
    // exit.
    static Workers workers;
    return workers;
}

bool Run(const Info::FileChangeInfo& info, bool compress, std::string* error) {
    GZipFile::CodeProgress progress(info.progressDelegate);
    // The stream code must not be unwound by a throwing callback (it would leak the zlib state), so
    // the first failure is kept, later calls are skipped, and the job reports it when the stream ends.
    std::string callbackError;
    // Stays empty when the caller gave no delegate, so the engine receives no progress function at
    // all.
    engine::Gzip::Progress report;
    if (info.progressDelegate)
        report = [&progress, &callbackError](int64_t fileSize, int64_t processSize) {
            if (!callbackError.empty()) return;
            try {
                progress.SetProgressPercent(fileSize, processSize);
            } catch (const std::exception& e) {
                callbackError = std::string("progress callback failed: ") + e.what();
            } catch (...) {
                callbackError = "progress callback failed";
            }
        };
    bool ok = compress ? engine::Gzip::CompressFile(info.inpath, info.outpath, report, error)
                       : engine::Gzip::DecompressFile(info.inpath, info.outpath, report, error);
    // An error from the stream itself takes precedence; a callback failure only turns an otherwise
    // successful run into a failed one.
    if (ok && !callbackError.empty()) {
        if (error) *error = callbackError;
        return false;
    }
    return ok;
}

}  // namespace

bool Workers::IsDone(GZipFile::Job::State& state) {
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.done;
}

// Returns at once for a default-constructed Job. The predicate covers a job that ended before the
// wait as well as spurious wake-ups. Don't call it from the job's own progress or completion
// callback: `done` is set after both, so the thread would wait for itself.
void GZipFile::Job::Wait() const {
    if (!state_) return;
    std::unique_lock<std::mutex> lock(state_->mutex);
    state_->changed.wait(lock, [this] { return state_->done; });
}

bool GZipFile::Job::IsDone() const {
    if (!state_) return false;
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->done;
}

// False also means "still running" or "no job", so check IsDone or call Wait before reading it as
// a failure.
bool GZipFile::Job::Succeeded() const {
    if (!state_) return false;
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->done && state_->ok;
}

// Empty while the job runs, after success and for a handle without a job.
std::string GZipFile::Job::Error() const {
    if (!state_) return {};
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->error;
}

bool GZipFile::Compress(const std::string& inpath, const std::string& outpath,
                        const Info::ProgressDelegate& progress, std::string* error) {
    return Run({inpath, outpath, progress}, true, error);
}

bool GZipFile::DeCompress(const std::string& inpath, const std::string& outpath,
                          const Info::ProgressDelegate& progress, std::string* error) {
    return Run({inpath, outpath, progress}, false, error);
}

GZipFile::Job GZipFile::CompressAsync(const std::string& inpath, const std::string& outpath,
                                      Info::ProgressDelegate progress, CompletionDelegate done) {
    return Start({inpath, outpath, std::move(progress)}, true, std::move(done));
}

GZipFile::Job GZipFile::DeCompressAsync(const std::string& inpath, const std::string& outpath,
                                        Info::ProgressDelegate progress, CompletionDelegate done) {
    return Start({inpath, outpath, std::move(progress)}, false, std::move(done));
}

// The lambda owns the job's inputs and a reference to the state, so the caller may drop the handle
// straight away.
GZipFile::Job GZipFile::Start(Info::FileChangeInfo info, bool compress, CompletionDelegate done) {
    Job job;
    job.state_ = std::make_shared<Job::State>();
    std::shared_ptr<Job::State> state = job.state_;
    std::thread worker([info = std::move(info), compress, done = std::move(done), state]() {
        std::string error;
        bool ok = false;
        try {
            ok = Run(info, compress, &error);
        } catch (const std::exception& e) {
            // Nothing may escape a thread's function (it would end the process).
            error = e.what();
        } catch (...) {
            error = "unknown failure";
        }
        // Gives a failed job some text, so that callers can tell failure from the empty string of
        // success.
        if (!ok && error.empty()) error = "failed";
        // Runs before `done` is set, so anyone returning from Wait knows the callback has
        // finished.
        if (done) {
            try {
                done(ok, error);
            } catch (...) {
                // Nothing on this thread could report it; the job's own state still holds the result.
            }
        }
        {
            std::lock_guard<std::mutex> lock(state->mutex);
            state->done = true;
            state->ok = ok;
            state->error = ok ? std::string() : error;
        }
        state->changed.notify_all();
    });
    // The worker may already have finished by now; its entry is then collected by a later Add or
    // by JoinAll.
    TheWorkers().Add(std::move(worker), state);
    return job;
}

void GZipFile::WaitAll() {
    TheWorkers().JoinAll();
}

}  // namespace Krv::Compress::GZip
