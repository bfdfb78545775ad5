/*
 * Zero-pads the fields, so text order matches date order for years 0 to 9999.
 */
#include "data/DateTime.h"

#include <fmt/format.h>

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year, Month, Day, Hour, Minute, Second);
}
