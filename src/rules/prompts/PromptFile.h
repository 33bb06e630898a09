#pragma once

#include "data/JsonFwd.h"
#include "engine/base/Value.h"
#include "engine/io/SaveReader.h"

#include <string>

namespace game {

/// What a prompt remembers in a file of the documents folder: a property list whose one entry is the text of a JSON
/// object. Its members are read back as the values of any save: one of the wrong kind or outside its range gives its
/// default or the nearest end, with a log line under "Value/<member>" and the file kept as it was read. A file that is
/// missing reads as an empty record, and so does one that holds no JSON object, which is logged.
class PromptRecord {
public:
    explicit PromptRecord(const std::string& name);

    bool truthAt(const std::string& member, bool fallback);
    long long numberAt(const std::string& member, long long fallback, engine::SaveRange range);
    /// Something had to be repaired: the prompt saves what it read, so that the damage is told once.
    bool hasRepairs() const { return _file.hasRepairs(); }

private:
    engine::SaveReader _file;
    engine::ValueMap _members;
};

void writePromptFile(const std::string& name, const JsonValue& content);

} // namespace game
