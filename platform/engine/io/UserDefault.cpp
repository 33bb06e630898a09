#include "engine/io/UserDefault.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"

namespace engine {
namespace {

constexpr const char* kFileName = "Settings.plist";

} // namespace

bool UserDefault::hasKey(const std::string& key)
{
    return values().contains(key);
}

bool UserDefault::getBoolForKey(const std::string& key, bool fallback)
{
    return get(key, fallback).asBool();
}

int UserDefault::getIntegerForKey(const std::string& key, int fallback)
{
    return get(key, fallback).asInt();
}

float UserDefault::getFloatForKey(const std::string& key, float fallback)
{
    return get(key, fallback).asFloat();
}

double UserDefault::getDoubleForKey(const std::string& key, double fallback)
{
    return get(key, fallback).asDouble();
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& fallback)
{
    return get(key, fallback).asString();
}

bool UserDefault::setBoolForKey(const std::string& key, bool value)
{
    return set(key, value);
}

bool UserDefault::setIntegerForKey(const std::string& key, int value)
{
    return set(key, value);
}

bool UserDefault::setFloatForKey(const std::string& key, float value)
{
    return setDoubleForKey(key, value);
}

bool UserDefault::setDoubleForKey(const std::string& key, double value)
{
    return set(key, value);
}

bool UserDefault::setStringForKey(const std::string& key, const std::string& value)
{
    return set(key, value);
}

bool UserDefault::deleteValueForKey(const std::string& key)
{
    if (values().erase(key) > 0)
        _saved = false;
    return save();
}

void UserDefault::reload()
{
    _path.clear();
}

ValueMap& UserDefault::values()
{
    const std::string path = FileUtils::getInstance()->getWritablePath() + kFileName;
    if (path == _path)
        return _values;

    auto status = PropertyList::Status::eMissing;
    _values = PropertyList::readMap(path, &status);
    _path = path;
    _saved = true;
    if (status == PropertyList::Status::eDamaged)
        log("The settings in \"%s\" are damaged; starting with the defaults", path.c_str());
    return _values;
}

Value UserDefault::get(const std::string& key, Value fallback)
{
    const Value& stored = valueAt(values(), key);
    return stored.isNull() ? fallback : stored;
}

bool UserDefault::set(const std::string& key, Value value)
{
    Value& stored = values()[key];
    if (stored != value) {
        stored = std::move(value);
        _saved = false;
    }
    return save();
}

bool UserDefault::save()
{
    // The path is relative only while no writable folder has been set.
    if (!_saved && FileUtils::isAbsolutePath(_path))
        _saved = PropertyList::write(_path, _values);
    return _saved;
}

} // namespace engine
