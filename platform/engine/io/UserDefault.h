#pragma once

#include "engine/base/Singleton.h"
#include "engine/base/Value.h"
#include "engine/io/SaveReader.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The device's key-value settings, kept in a file of the writable folder. Every change is saved at once; the setters
/// tell whether that worked. A value read back of the wrong kind or beyond its range gives the default or the nearest
/// end, and is logged with a copy of the file kept beside it. Engine thread only.
class UserDefault : public Singleton<UserDefault> {
public:
    bool hasKey(const std::string& key);
    bool getBoolForKey(const std::string& key, bool fallback = false);
    /// A number outside `range` gives the nearest end of it.
    int getIntegerForKey(const std::string& key, int fallback = 0, SaveRange range = {});
    /// A number that names one of several states: one outside `range` gives the default.
    int getStateForKey(const std::string& key, int fallback, SaveRange range);
    float getFloatForKey(const std::string& key, float fallback = 0.0f);
    double getDoubleForKey(const std::string& key, double fallback = 0.0);
    std::string getStringForKey(const std::string& key, const std::string& fallback = {});

    bool setBoolForKey(const std::string& key, bool value);
    bool setIntegerForKey(const std::string& key, int value);
    bool setFloatForKey(const std::string& key, float value);
    bool setDoubleForKey(const std::string& key, double value);
    bool setStringForKey(const std::string& key, const std::string& value);
    bool deleteValueForKey(const std::string& key);
    /// For a value of the right kind whose content the caller cannot use: logs `what` under `key` as a damaged value,
    /// keeps the file as it was read, and forgets the value in the file too.
    void reportDamaged(const std::string& key, std::string_view what);

    /// Forgets what is in memory, as a restart would; the next access reads the file.
    void reload();

private:
    ValueMap& values();
    /// What `read` makes of the stored value. A value that it repaired is replaced by what it read as and saved at
    /// once, after the copy of the damaged file, so that the damage is told once even when no setting changes.
    template <class T, class Read>
    T checked(const std::string& key, Read read);
    bool set(const std::string& key, Value value);
    bool save();

    /// The file that `_values` came from; empty before the first access.
    std::string _path;
    ValueMap _values;
    /// Checks each value as it is asked for: a setting of the wrong kind gives the caller's default.
    std::optional<SaveReader> _file;
    bool _saved = true;
};

} // namespace engine
