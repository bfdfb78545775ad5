#pragma once
#include <string>

#include "engine/task/LoggedFailure.h"

// A definition load that cannot go on (missing overview, malformed file, repeated id). The text
// names the file and the field; the data manager has already logged it when it reaches a caller,
// so a task failing with it is not reported again.
class DataLoadError : public engine::LoggedFailure {
public:
    explicit DataLoadError(const std::string& what) : engine::LoggedFailure(what) {}
};
