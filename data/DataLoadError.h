#pragma once
#include <stdexcept>
#include <string>

// A definition load that cannot go on (missing overview, malformed file, repeated id). The text
// names the file and the field; the data manager has already logged it when it reaches a caller.
class DataLoadError : public std::runtime_error {
public:
    explicit DataLoadError(const std::string& what) : std::runtime_error(what) {}
};
