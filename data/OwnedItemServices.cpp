#include "data/OwnedItemServices.h"

#include <ctime>

#include <fmt/format.h>

#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"

namespace {

std::function<DateTime()>& Clock() {
    static std::function<DateTime()> clock;
    return clock;
}

// An injected clock goes with the process state (the last world's end).
const bool clockReset = engine::ProcessState::OnReset("OwnedItemServices.clock", [] { Clock() = nullptr; });

DateTime SystemNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                    local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace

std::string OwnedItemServices::NewGuid() {
    uint64_t hi = engine::Random::NextBits();
    uint64_t lo = engine::Random::NextBits();
    hi = (hi & ~0xF000ull) | 0x4000ull;                  // version 4
    lo = (lo & ~(0xC000ull << 48)) | (0x8000ull << 48);  // variant 10xx
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", hi >> 32, (hi >> 16) & 0xFFFF, hi & 0xFFFF,
                       lo >> 48, lo & 0xFFFFFFFFFFFFull);
}

DateTime OwnedItemServices::Now() {
    return Clock() ? Clock()() : SystemNow();
}

void OwnedItemServices::SetClock(std::function<DateTime()> clock) {
    Clock() = std::move(clock);
}
