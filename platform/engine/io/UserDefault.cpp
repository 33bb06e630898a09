/*
 * Keeps the settings in memory as a dictionary and writes the whole of it out after a change.
 * Getters go through checked(), which lets the SaveReader judge the stored value and writes back
 * what it repaired; setters go through set(). Both reach the dictionary through values(), which
 * loads the file on first use and must run before _file is touched. _saved tells whether memory
 * and file agree, and save() writes only while it is false.
 */
#include "engine/io/UserDefault.h"

#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "engine/io/SaveReader.h"

namespace engine {
namespace {

constexpr const char* kFileName = "Settings.plist";

} // namespace

template <class T, class Read>
T UserDefault::checked(const std::string& key, Read read)
{
    // Comes first because values() creates the reader that the next line uses.
    ValueMap& stored = values();
    const int repairsBefore = _file->repairCount();
    T value = read(valueAt(stored, key));
    // A changed count is the only sign of a repair, since the value read may equal the fallback
    // either way. An absent key causes none, so defaults are not written to the file.
    if (_file->repairCount() != repairsBefore) {
        stored[key] = Value(value);
        _saved = false;
        save();
    }
    return value;
}

bool UserDefault::hasKey(const std::string& key)
{
    return values().contains(key);
}

bool UserDefault::getBoolForKey(const std::string& key, bool fallback)
{
    return checked<bool>(key, [&](const Value& stored) { return _file->truth(stored, key, fallback); });
}

int UserDefault::getIntegerForKey(const std::string& key, int fallback, SaveRange range)
{
    return checked<int>(key, [&](const Value& stored) { return _file->integer(stored, key, fallback, range); });
}

int UserDefault::getStateForKey(const std::string& key, int fallback, SaveRange range)
{
    return checked<int>(key, [&](const Value& stored) { return _file->state(stored, key, fallback, range); });
}

float UserDefault::getFloatForKey(const std::string& key, float fallback)
{
    return static_cast<float>(getDoubleForKey(key, fallback));
}

double UserDefault::getDoubleForKey(const std::string& key, double fallback)
{
    return checked<double>(key, [&](const Value& stored) { return _file->real(stored, key, fallback); });
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& fallback)
{
    return checked<std::string>(key, [&](const Value& stored) { return _file->text(stored, key, fallback); });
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
    // Deleting an absent key changes nothing, but save() still retries an earlier write that
    // failed.
    if (values().erase(key) > 0)
        _saved = false;
    return save();
}

void UserDefault::reportDamaged(const std::string& key, std::string_view what)
{
    // Erasing first does not harm the kept copy, which is made from the text as it was read. The
    // call also makes sure that _file exists.
    values().erase(key);
    _file->repair(key, what);
    _saved = false;
    save();
}

void UserDefault::reload()
{
    // An empty path never matches the one that values() builds, so the next access loads again.
    // Changes that could not be saved are lost.
    _path.clear();
}

ValueMap& UserDefault::values()
{
    // Built anew on each access, so a change of the writable folder switches to the settings
    // there.
    const std::string path = FileUtils::getInstance()->getWritablePath() + kFileName;
    if (path == _path)
        return _values;

    // A file that does not parse is kept aside, and the settings start from their defaults.
    _file.emplace(path);
    _values = _file->entries();
    _path = path;
    _saved = true;
    return _values;
}

bool UserDefault::set(const std::string& key, Value value)
{
    Value& stored = values()[key];
    // An equal value costs no write. The result is still that of save(), so it is false while an
    // earlier change is unsaved.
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
        _saved = PropertyList::save(_path, _values);
    return _saved;
}

} // namespace engine
