#pragma once
#include <chrono>
#include <cstdint>

// A local wall-clock date and time.
using LocalDateTime = std::chrono::local_time<std::chrono::system_clock::duration>;

// Save-name timestamps: whole seconds since 1970-01-01 00:00 taken in local time. 64-bit, so they
// do not overflow in 2038.
class TimeUtillities {
public:
    // GetTimeStamp of the current local time.
    static int64_t timestamp();
    // Seconds from the local epoch (the universal epoch shifted by the offset in force then) to
    // `now`, truncated toward zero.
    static int64_t GetTimeStamp(LocalDateTime now);
    // The inverse of GetTimeStamp.
    static LocalDateTime GetTime(int64_t timestamp);

    // The current local time, and conversions between local and universal time using the
    // device's time-zone rules for that date.
    static LocalDateTime Now();
    static LocalDateTime ToLocal(std::chrono::sys_seconds utc);
    static std::chrono::sys_seconds ToUniversal(LocalDateTime local);
    static LocalDateTime LocalEpoch();
};
