/*
 * Wraps a coroutine as a move-only range for a range-based for loop. The Generator owns the
 * coroutine frame, and its iterators merely point into it, so it must outlive them. begin and ++
 * resume the body, and the current value stays in the promise until the next step overwrites it.
 */
#pragma once
#include <coroutine>
#include <exception>
#include <iterator>
#include <utility>

// A lazy sequence written as a coroutine: each step runs the body up to its next co_yield.
// Single pass; the yielded value is copied out, so yielding a temporary is fine.
template <class T>
class Generator {
public:
    struct promise_type {
        T current{};
        std::exception_ptr error;

        Generator get_return_object() {
            return Generator(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        // Nothing in the body runs before begin, argument checks included.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Staying suspended at the end keeps the frame alive, so done() and a stored error can
        // still be read; the destructor frees it.
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(T value) {
            current = std::move(value);
            return {};
        }
        void return_void() {}
        // Kept here and rethrown by Advance, so the exception surfaces in the consumer's loop.
        void unhandled_exception() { error = std::current_exception(); }
    };

    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        explicit iterator(std::coroutine_handle<promise_type> h) : handle_(h) {}
        const T& operator*() const { return handle_.promise().current; }
        iterator& operator++() {
            Advance(handle_);
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !handle_ || handle_.done(); }

    private:
        std::coroutine_handle<promise_type> handle_;
    };

    Generator(Generator&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Generator& operator=(Generator&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Generator(const Generator&) = delete;
    Generator& operator=(const Generator&) = delete;
    ~Generator() {
        if (handle_) handle_.destroy();
    }

    iterator begin() {
        // Call this once per generator: it resumes the body, so a second call would move on
        // instead of starting over.
        if (handle_) Advance(handle_);
        return iterator(handle_);
    }
    std::default_sentinel_t end() { return {}; }

private:
    explicit Generator(std::coroutine_handle<promise_type> h) : handle_(h) {}

    static void Advance(std::coroutine_handle<promise_type> h) {
        h.resume();
        // The exchange clears the stored error, so it is thrown once.
        if (h.promise().error) std::rethrow_exception(std::exchange(h.promise().error, {}));
    }

    std::coroutine_handle<promise_type> handle_;
};
