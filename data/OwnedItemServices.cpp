#include "data/OwnedItemServices.h"

#include <ctime>

#include <fmt/format.h>

#include "engine/core/ProcessState.h"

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

// splitmix64: small, and plenty for identities.
uint64_t& GuidState() {
    static uint64_t state = 0;
    return state;
}

const bool guidReset = engine::ProcessState::OnReset("OwnedItemServices.guids", [] { GuidState() = 0; });

uint64_t NextGuidBits() {
    uint64_t z = (GuidState() += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void OwnedItemServices::SeedGuids(uint64_t seed) {
    // Apart from the gameplay stream's seeding, so one seed does not give both the same numbers.
    GuidState() = seed ^ 0x6A09E667F3BCC909ull;
}

std::string OwnedItemServices::NewGuid() {
    uint64_t hi = NextGuidBits();
    uint64_t lo = NextGuidBits();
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
