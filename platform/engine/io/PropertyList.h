#pragma once

#include "engine/base/Value.h"
#include "engine/io/SaveKind.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// XML property lists. Integers read as integers (as unsigned or double when too large), reals as doubles, dates and
/// data as text. Entries of no kind are not written.
class PropertyList {
public:
    enum class Status { eRead, eMissing, eDamaged };

    // Files, found as FileUtils finds them. One that is missing, damaged or has another kind of root reads as empty.
    static ValueMap readMap(const std::string& name, Status* status = nullptr);
    static ValueVector readVector(const std::string& name, Status* status = nullptr);
    /// readMap() for a file that ought to be there: a failure gives nothing and is reported to AssetProblems.
    static std::optional<ValueMap> readAsset(const std::string& name);
    /// Replaces the file all at once, and tells whether that worked.
    static bool write(const std::string& path, const Value& root);
    /// write() for a save, which is kept and written again until it lands (FileUtils::saveFile).
    static bool save(const std::string& path, const Value& root, SaveKind kind = SaveKind::eOrdinary);

    // Text.
    static std::optional<Value> parse(std::string_view xml);
    static std::string serialize(const Value& root);
};

} // namespace engine
