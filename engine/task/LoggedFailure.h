#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A failure whose text is already in the log when it is thrown: a task that ends with it is not
// reported again as an unobserved failure.
class LoggedFailure : public std::runtime_error {
public:
    explicit LoggedFailure(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine
