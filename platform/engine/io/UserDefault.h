#pragma once

#include "engine/base/Singleton.h"
#include "engine/base/Value.h"

#include <string>

namespace engine {

/// The device's key-value settings, kept in a file of the writable folder. Every change is saved at once; the setters
/// tell whether that worked. Engine thread only.
class UserDefault : public Singleton<UserDefault> {
public:
    bool hasKey(const std::string& key);
    bool getBoolForKey(const std::string& key, bool fallback = false);
    int getIntegerForKey(const std::string& key, int fallback = 0);
    float getFloatForKey(const std::string& key, float fallback = 0.0f);
    double getDoubleForKey(const std::string& key, double fallback = 0.0);
    std::string getStringForKey(const std::string& key, const std::string& fallback = {});

    bool setBoolForKey(const std::string& key, bool value);
    bool setIntegerForKey(const std::string& key, int value);
    bool setFloatForKey(const std::string& key, float value);
    bool setDoubleForKey(const std::string& key, double value);
    bool setStringForKey(const std::string& key, const std::string& value);
    bool deleteValueForKey(const std::string& key);

    /// Forgets what is in memory, as a restart would; the next access reads the file.
    void reload();

private:
    ValueMap& values();
    Value get(const std::string& key, Value fallback);
    bool set(const std::string& key, Value value);
    bool save();

    /// The file that `_values` came from; empty before the first access.
    std::string _path;
    ValueMap _values;
    bool _saved = true;
};

} // namespace engine
