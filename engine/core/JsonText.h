#pragma once
#include <string>

#include "engine/core/JsonFwd.h"

namespace engine {

// Parses a JSON document. On failure `error` says what is wrong and where ("parse error at line
// 3, column 14: ..."); a key given twice in one object is refused too, naming its path.
bool ParseJsonText(const std::string& text, Json& out, std::string& error);

}  // namespace engine
