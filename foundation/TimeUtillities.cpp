/*
 * Converts between universal and local time with the C library's zone rules. Now and LocalEpoch
 * both go through ToLocal, and timestamps are counted from LocalEpoch. GetTime undoes GetTimeStamp
 * only to the whole second.
 */
#include "foundation/TimeUtillities.h"

#include <ctime>

using namespace std::chrono;

namespace {

// The local offset from universal time in force at `t`, in seconds.
int64_t OffsetAt(int64_t t) {
    std::time_t tt = static_cast<std::time_t>(t);
    std::tm local{};
    if (!localtime_r(&tt, &local)) return 0;
    // timegm reads the local fields as if universal, so the difference is the offset: at t = 0 in
    // a zone two hours ahead, 7200 - 0.
    return static_cast<int64_t>(timegm(&local)) - t;
}

}  // namespace

LocalDateTime TimeUtillities::ToLocal(sys_seconds utc) {
    int64_t t = utc.time_since_epoch().count();
    return LocalDateTime(duration_cast<system_clock::duration>(seconds(t + OffsetAt(t))));
}

sys_seconds TimeUtillities::ToUniversal(LocalDateTime local) {
    local_seconds whole = floor<seconds>(local);
    local_days day = floor<days>(whole);
    year_month_day ymd{day};
    hh_mm_ss<seconds> hms{whole - day};
    std::tm tm{};
    tm.tm_year = static_cast<int>(ymd.year()) - 1900;
    tm.tm_mon = static_cast<int>(static_cast<unsigned>(ymd.month())) - 1;
    tm.tm_mday = static_cast<int>(static_cast<unsigned>(ymd.day()));
    tm.tm_hour = static_cast<int>(hms.hours().count());
    tm.tm_min = static_cast<int>(hms.minutes().count());
    tm.tm_sec = static_cast<int>(hms.seconds().count());
    // Negative lets mktime decide whether summer time applies.
    tm.tm_isdst = -1;
    std::time_t t = mktime(&tm);
    return sys_seconds(seconds(static_cast<int64_t>(t)));
}

LocalDateTime TimeUtillities::Now() {
    auto now = system_clock::now();
    sys_seconds whole = floor<seconds>(now);
    // ToLocal takes whole seconds, so the fraction is added back here.
    return ToLocal(whole) + (now - whole);
}

LocalDateTime TimeUtillities::LocalEpoch() {
    return ToLocal(sys_seconds(seconds(0)));
}

int64_t TimeUtillities::timestamp() {
    return GetTimeStamp(Now());
}

int64_t TimeUtillities::GetTimeStamp(LocalDateTime now) {
    // With an offset of one hour at the epoch and two now, the result is universal seconds plus
    // 3600.
    return duration_cast<seconds>(now - LocalEpoch()).count();
}

LocalDateTime TimeUtillities::GetTime(int64_t timestamp) {
    return LocalEpoch() + seconds(timestamp);
}
