#pragma once

#include "data/JsonFwd.h"

#include <string>

namespace game {

// What a prompt remembers in a file of the documents folder: a property list whose one entry is a JSON text.

/// Null when the file is missing or holds no JSON.
JsonDocument readPromptFile(const std::string& name);
void writePromptFile(const std::string& name, const JsonValue& content);

} // namespace game
