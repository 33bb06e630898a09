#pragma once

#include "engine/base/Value.h"

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The numbers that a saved value may take, both ends included.
struct SaveRange {
    long long low = INT_MIN;
    long long high = INT_MAX;
};

/// The dictionary of a save file as it is read back, with readers that check each value's kind and range. A value of
/// the wrong kind gives its default, a number outside its range the nearest end of it; each such repair writes a log
/// line that names the file and the key, and the first one keeps a copy of the file as it was read, as
/// "<name>.damaged". An absent value gives its default without a word: older saves lack newer keys.
class SaveReader {
public:
    using Range = SaveRange;

    /// Reads the save at `path` as its last save left it, also one that failed and is still kept (FileUtils::readSave).
    /// A file that does not parse, or whose root is no dictionary, is renamed aside at once and reads as missing.
    explicit SaveReader(std::string path);
    /// As above, but a file larger than `largestBytes`, which no save of its kind can be, is renamed aside unread.
    SaveReader(std::string path, std::uintmax_t largestBytes);

    /// The file was there and parsed.
    bool exists() const { return _exists; }
    const ValueMap& entries() const { return _entries; }
    const std::string& path() const { return _path; }
    /// Some value had to be repaired.
    bool hasRepairs() const { return _repairs > 0; }
    int repairCount() const { return _repairs; }

    // Values of the dictionary itself.
    int integerAt(const std::string& key, int fallback, Range range = {});
    int stateAt(const std::string& key, int fallback, Range range);
    bool truthAt(const std::string& key, bool fallback);
    std::string textAt(const std::string& key, const std::string& fallback = {});
    const ValueMap& dictionaryAt(const std::string& key);
    const ValueVector& arrayAt(const std::string& key);

    // Values anywhere in the file; `key` names the value in the log, e.g. "Bonuses/3/BonusesAmount".
    int integer(const Value& value, std::string_view key, int fallback, Range range = {});
    /// As integer(), for numbers beyond the range of int, such as times in seconds.
    long long wholeNumber(const Value& value, std::string_view key, long long fallback, Range range);
    /// A number that names one of several states: one outside them gives the default, since the nearest state would
    /// be as wrong as any other.
    int state(const Value& value, std::string_view key, int fallback, Range range);
    /// For an entry of a list or a key: nothing, and a log line, when it is of the wrong kind or outside its range;
    /// the caller then drops the entry.
    std::optional<int> entry(const Value& value, std::string_view key, Range range = {});
    /// For an entry of a list that holds dictionaries: null, and a log line, for an entry of another kind.
    const ValueMap* entryDictionary(const Value& value, std::string_view key);
    /// A key that is a whole number in decimal, as the profile's dictionaries of levels and boosters have.
    std::optional<int> numberedKey(const std::string& key, std::string_view where, Range range = {});
    double real(const Value& value, std::string_view key, double fallback);
    bool truth(const Value& value, std::string_view key, bool fallback);
    /// Numbers are taken as their text.
    std::string text(const Value& value, std::string_view key, const std::string& fallback = {});
    const ValueMap& dictionary(const Value& value, std::string_view key);
    const ValueVector& array(const Value& value, std::string_view key);

    /// Notes a repair that the caller made, such as an entry that it dropped: `what` says what and why.
    void repair(std::string_view key, std::string_view what);

private:
    void read();

    enum class Outside { eNearestEnd, eDefault };
    int number(const Value& value, std::string_view key, int fallback, Range range, Outside outside);
    long long wholeNumber(const Value& value, std::string_view key, long long fallback, Range range, Outside outside);

    std::string _path;
    /// The file's text as it was read, for the copy of a damaged one.
    std::string _original;
    ValueMap _entries;
    bool _exists = false;
    int _repairs = 0;
};

/// The name beside `path` under which a damaged save is kept: "<name>.damaged", then "<name>.damaged2" and so on.
std::string damagedCopyName(const std::string& path);
/// Renames a save that cannot be read aside, so that no save overwrites it, and says so in the log with `why`.
void setDamagedFileAside(const std::string& path, const std::string& why = "is damaged");

} // namespace engine
