#pragma once
#include <string>

#include "engine/core/FieldVisitor.h"

// A local calendar date and time to the second. The default value is the zero date
// 0001-01-01 00:00:00.
struct DateTime {
    int Year = 1;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    bool operator==(const DateTime&) const = default;
    bool IsZero() const { return *this == DateTime{}; }
    // "yyyy-MM-dd HH:mm:ss".
    std::string ToString() const;

    void Fields(engine::FieldVisitor& v) {
        v("Year", Year);
        v("Month", Month);
        v("Day", Day);
        v("Hour", Hour);
        v("Minute", Minute);
        v("Second", Second);
    }
};
