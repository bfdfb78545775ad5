#pragma once
#include <cstdint>
#include <functional>
#include <string>

// A pending closer of an animation window. Two closers made from the same method of the same
// receiver are equal, so registering such a window twice keeps one closer; closers made from a
// capture are each distinct (equal only to themselves), so each registration adds one.
class ResidueAction {
public:
    ResidueAction() = default;
    static ResidueAction Capture(std::function<void()> fn);
    static ResidueAction Method(const void* receiver, std::string method, std::function<void()> fn);

    void operator()() const {
        if (fn_) fn_();
    }
    explicit operator bool() const { return static_cast<bool>(fn_); }
    bool operator==(const ResidueAction& other) const {
        return receiver_ == other.receiver_ && method_ == other.method_ && serial_ == other.serial_;
    }

private:
    std::function<void()> fn_;
    const void* receiver_ = nullptr;
    std::string method_;
    std::uint64_t serial_ = 0;
};
