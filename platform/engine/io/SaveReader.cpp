/*
 * Turns the text of a save into a dictionary once, on construction, and then hands out its values
 * checked for kind and range. The readers that take a key look it up in that dictionary and pass
 * the value on to the reader that takes a Value, which callers may also use directly for nested
 * values. Whole numbers are judged in wholeNumber(), except for list entries and keys, which
 * entry() drops instead of replacing. Mismatches end in repair(), which counts them and, on the
 * first, writes out the text kept in _original, so that text must stay untouched after read().
 */
#include "engine/io/SaveReader.h"

#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <optional>

namespace engine {
namespace {

// The texts are worded to start the repair messages, as in "an array where a whole number
// belongs".
const char* kindOf(const Value& value)
{
    switch (value.getType()) {
    case Value::Type::eNone: return "nothing";
    case Value::Type::eInteger:
    case Value::Type::eUnsigned: return "an integer";
    case Value::Type::eFloat:
    case Value::Type::eDouble: return "a real";
    case Value::Type::eBool: return "a truth value";
    case Value::Type::eString: return "a text";
    case Value::Type::eVector: return "an array";
    case Value::Type::eMap: return "a dictionary";
    }
    return "something";
}

/// The whole number that a value holds, however large; nothing for a value of another kind or with a fraction.
std::optional<long long> wholeNumberOf(const Value& value)
{
    switch (value.getType()) {
    case Value::Type::eInteger: return value.asInt();
    case Value::Type::eUnsigned: return value.asUnsigned();
    case Value::Type::eFloat:
    case Value::Type::eDouble: {
        const double real = value.asDouble();
        // Infinity equals its own truncation, so the test for a finite value has to be there as
        // well. 3.0 passes and gives 3, while 3.5 gives nothing.
        if (!std::isfinite(real) || std::trunc(real) != real)
            return std::nullopt;
        return truncateTo<long long>(real);
    }
    default: return std::nullopt;
    }
}

/// A number as the file held it: a real beyond the range of long long is not cut to its end. Whole reals are written
/// out in full up to where their digits stop being those of the file.
std::string numberText(const Value& value)
{
    constexpr double kFullDigitsEnd = 0x1p64;
    if (value.getType() != Value::Type::eFloat && value.getType() != Value::Type::eDouble)
        return value.asString();
    const double real = value.asDouble();
    // Callers get here only after wholeNumberOf() found a whole number, so "%.0f" drops no
    // fraction: 3000000000.0 is written as 3000000000.
    return std::fabs(real) < kFullDigitsEnd ? format("%.0f", real) : realToText(real);
}

/// Longer keys would not fit a long long.
constexpr std::size_t kLongestKeyNumber = 18;

// A truth value is no number here, so real() and text() repair one instead of converting it.
bool isNumber(const Value& value)
{
    const Value::Type type = value.getType();
    return type == Value::Type::eInteger || type == Value::Type::eUnsigned || type == Value::Type::eFloat ||
           type == Value::Type::eDouble;
}

} // namespace

SaveReader::SaveReader(std::string path, std::uintmax_t largestBytes) : _path(std::move(path))
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(_path, error);
    // A missing file sets the error instead of throwing. The check is then passed over and read()
    // decides, since a save that failed earlier may still be kept for this path.
    if (!error && size > largestBytes) {
        setDamagedFileAside(_path, format("holds %ju bytes, more than the %ju that it may", size, largestBytes));
        // Leaving before read() keeps the oversized text out of memory. The entries stay empty and
        // exists() stays false.
        return;
    }
    read();
}

SaveReader::SaveReader(std::string path) : _path(std::move(path))
{
    read();
}

void SaveReader::read()
{
    const FileUtils* files = FileUtils::getInstance();
    std::optional<std::string> text = files->readSave(_path);
    std::optional<Value> root = text ? PropertyList::parse(*text) : std::nullopt;
    if (!root || root->getType() != Value::Type::eMap) {
        // Without a file there is nothing to set aside, as on a first start, and no line is logged
        // for it.
        if (files->isFileExist(_path))
            setDamagedFileAside(_path);
        return;
    }
    _entries = std::move(root->editValueMap());
    // Kept only for a file that parsed. It is the text itself, not the dictionary written out
    // again, so a copy shows the damage as it stood.
    _original = std::move(*text);
    _exists = true;
}

int SaveReader::integerAt(const std::string& key, int fallback, Range range)
{
    return integer(valueAt(_entries, key), key, fallback, range);
}

int SaveReader::stateAt(const std::string& key, int fallback, Range range)
{
    return state(valueAt(_entries, key), key, fallback, range);
}

bool SaveReader::truthAt(const std::string& key, bool fallback)
{
    return truth(valueAt(_entries, key), key, fallback);
}

std::string SaveReader::textAt(const std::string& key, const std::string& fallback)
{
    return text(valueAt(_entries, key), key, fallback);
}

const ValueMap& SaveReader::dictionaryAt(const std::string& key)
{
    return dictionary(valueAt(_entries, key), key);
}

const ValueVector& SaveReader::arrayAt(const std::string& key)
{
    return array(valueAt(_entries, key), key);
}

// Meant for amounts, where the nearest end is still a sensible value: with a range of 0 to 5, a
// stored 9 reads as 5.
int SaveReader::integer(const Value& value, std::string_view key, int fallback, Range range)
{
    return number(value, key, fallback, range, Outside::eNearestEnd);
}

// With a range of 0 to 5 and a fallback of 0, a stored 9 reads as 0 here, where integer() would
// give 5.
int SaveReader::state(const Value& value, std::string_view key, int fallback, Range range)
{
    return number(value, key, fallback, range, Outside::eDefault);
}

int SaveReader::number(const Value& value, std::string_view key, int fallback, Range range, Outside outside)
{
    // The result is either within the range or the fallback, which is an int already. With both
    // ends inside int, the cast below therefore cannot change the number.
    WREN_ASSERT(range.low >= INT_MIN && range.high <= INT_MAX);
    return static_cast<int>(wholeNumber(value, key, fallback, range, outside));
}

long long SaveReader::wholeNumber(const Value& value, std::string_view key, long long fallback, Range range)
{
    return wholeNumber(value, key, fallback, range, Outside::eNearestEnd);
}

// The one place where a whole number is accepted or replaced. The fallback is returned as it is,
// without being held against the range, so a caller may pass one outside it to recognise a missing
// value.
long long SaveReader::wholeNumber(const Value& value, std::string_view key, long long fallback, Range range,
                                  Outside outside)
{
    // Null is tested before the kind, or each absent key would count as a repair and set off a
    // copy of the file.
    if (value.isNull())
        return fallback;
    const std::optional<long long> number = wholeNumberOf(value);
    if (!number) {
        repair(key, format("%s where a whole number belongs; it reads as %lld", kindOf(value), fallback));
        return fallback;
    }
    if (*number >= range.low && *number <= range.high)
        return *number;

    // The number is known to be outside by now, so one that is not below the low end must be above
    // the high end. For 0 to 100, -4 becomes 0 and 250 becomes 100.
    const long long repaired = outside == Outside::eDefault ? fallback : (*number < range.low ? range.low : range.high);
    repair(key, format("%s lies outside %lld to %lld; it reads as %lld", numberText(value).c_str(), range.low,
                       range.high, repaired));
    return repaired;
}

// Unlike the readers with a fallback, this one also reports a null value, as "nothing where a
// whole number belongs": no default could stand in for an entry.
std::optional<int> SaveReader::entry(const Value& value, std::string_view key, Range range)
{
    const std::optional<long long> number = wholeNumberOf(value);
    if (!number) {
        repair(key, format("%s where a whole number belongs; the entry is dropped", kindOf(value)));
        return std::nullopt;
    }
    if (*number < range.low || *number > range.high) {
        repair(key, format("%s lies outside %lld to %lld; the entry is dropped", numberText(value).c_str(), range.low,
                           range.high));
        return std::nullopt;
    }
    // The range must lie within int, as the default one does, for this cast to keep the number.
    return static_cast<int>(*number);
}

// The pointer leads into `value` and must not be used after that is changed or destroyed.
const ValueMap* SaveReader::entryDictionary(const Value& value, std::string_view key)
{
    if (value.getType() == Value::Type::eMap)
        return &value.asValueMap();
    repair(key, format("%s where a dictionary belongs; the entry is dropped", kindOf(value)));
    return nullptr;
}

std::optional<int> SaveReader::numberedKey(const std::string& key, std::string_view where, Range range)
{
    // all_of() holds for an empty text, hence the separate test. Eighteen digits reach
    // 999999999999999999 at most, which a long long still holds. A sign or a space fails the digit
    // test, so "-3" is dropped. The cast to unsigned char matters because isdigit() is undefined
    // for negative characters.
    const bool isDecimal = !key.empty() && key.size() <= kLongestKeyNumber &&
                           std::ranges::all_of(key, [](unsigned char c) { return std::isdigit(c) != 0; });
    const std::string whereKey = format("%.*s/%s", static_cast<int>(where.size()), where.data(), key.c_str());
    if (!isDecimal) {
        repair(whereKey, "the key is no number; the entry is dropped");
        return std::nullopt;
    }
    // Wrapping the number in a Value lets entry() do the range check and the logging. A double
    // holds whole numbers exactly up to 2^53, far beyond the int that is returned.
    return entry(Value(static_cast<double>(parseInteger(key))), whereKey, range);
}

double SaveReader::real(const Value& value, std::string_view key, double fallback)
{
    if (value.isNull())
        return fallback;
    // The kind is checked first, so asDouble() is asked only of numbers. Integers are accepted
    // too, so a stored 2 reads as 2.0.
    if (!isNumber(value) || !std::isfinite(value.asDouble())) {
        repair(key,
               format("%s where a finite number belongs; it reads as %s", kindOf(value), realToText(fallback).c_str()));
        return fallback;
    }
    return value.asDouble();
}

bool SaveReader::truth(const Value& value, std::string_view key, bool fallback)
{
    if (value.isNull())
        return fallback;
    if (value.getType() == Value::Type::eBool)
        return value.asBool();
    // An empty optional equals neither 0 nor 1, so other kinds fall through to the repair. A
    // stored 1 or 1.0 reads as true, and a stored 2 is repaired.
    if (const std::optional<long long> number = wholeNumberOf(value); number == 0 || number == 1)
        return *number == 1;
    repair(key, format("%s where true or false belongs; it reads as %s", kindOf(value), fallback ? "true" : "false"));
    return fallback;
}

std::string SaveReader::text(const Value& value, std::string_view key, const std::string& fallback)
{
    if (value.isNull())
        return fallback;
    if (value.getType() == Value::Type::eString || isNumber(value))
        return value.asString();
    repair(key, format("%s where a text belongs; it reads as \"%s\"", kindOf(value), fallback.c_str()));
    return fallback;
}

// The result is a reference, not a copy, so it must not outlive what `value` belongs to. Null and
// a wrong kind both read as empty, but only the wrong kind is logged.
const ValueMap& SaveReader::dictionary(const Value& value, std::string_view key)
{
    if (!value.isNull() && value.getType() != Value::Type::eMap)
        repair(key, format("%s where a dictionary belongs; it reads as empty", kindOf(value)));
    return value.asValueMap();
}

const ValueVector& SaveReader::array(const Value& value, std::string_view key)
{
    if (!value.isNull() && value.getType() != Value::Type::eVector)
        repair(key, format("%s where an array belongs; it reads as empty", kindOf(value)));
    return value.asValueVector();
}

void SaveReader::repair(std::string_view key, std::string_view what)
{
    // A string_view need not end in a zero, so its length is passed along. The message goes in as
    // an argument, so a percent sign in it is not taken for a format.
    log("The save \"%s\" is damaged under \"%.*s\": %.*s", _path.c_str(), static_cast<int>(key.size()), key.data(),
        static_cast<int>(what.size()), what.data());
    // The first repair sees 0 and goes on to write the copy; later ones are only logged and
    // counted. The count rises before the copy is tried, so a copy that fails is not tried again
    // by this reader.
    if (_repairs++ > 0)
        return;

    // A value may be asked for after a save has replaced the file, so the copy is made of the text that was read.
    const std::string copy = damagedCopyName(_path);
    if (FileUtils::getInstance()->writeFile(copy, _original))
        log("The save \"%s\" is kept as it was in \"%s\"", _path.c_str(), copy.c_str());
    else
        log("The save \"%s\" could not be kept as it was", _path.c_str());
}

std::string damagedCopyName(const std::string& path)
{
    const FileUtils* files = FileUtils::getInstance();
    std::string copy = path + ".damaged";
    // Earlier copies are left alone: with ".damaged" and ".damaged2" present, the result ends in
    // ".damaged3". The name is only found, not reserved, so it should be used right away.
    for (int number = 2; files->isFileExist(copy); ++number)
        copy = format("%s.damaged%d", path.c_str(), number);
    return copy;
}

void setDamagedFileAside(const std::string& path, const std::string& why)
{
    // A free name is picked first, so the rename does not land on a copy kept from earlier damage.
    // `why` continues the sentence after the file's name in both log lines.
    const std::string aside = damagedCopyName(path);
    if (FileUtils::getInstance()->renameFile(path, aside))
        log("The save \"%s\" %s; it is kept as \"%s\"", path.c_str(), why.c_str(), aside.c_str());
    else
        log("The save \"%s\" %s, and could not be renamed", path.c_str(), why.c_str());
}

} // namespace engine
