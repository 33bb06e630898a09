/*
 * Turns property list XML into Value trees and back. Reading runs from readRoot() through parse()
 * to readValue(), which recurses through the array and dictionary readers; one unreadable element
 * anywhere makes the whole parse fail, so a caller never gets half a tree. Writing builds the
 * complete text in serialize() before FileUtils is handed it. No state is kept here between calls.
 */
#include "engine/io/PropertyList.h"

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/io/AssetProblems.h"
#include "engine/io/FileUtils.h"

#include <cmath>
#include <pugixml.hpp>
#include <utility>

namespace engine {
namespace {

using Status = PropertyList::Status;

/// Deeper nesting counts as damage, so that no file can exhaust the stack.
constexpr int kMaxDepth = 64;

std::optional<Value> readValue(pugi::xml_node node, int depth);

// Picks the narrowest type that holds the number: -5 becomes an int, 3000000000 an unsigned, and
// 5000000000, too large for both, a double.
Value readInteger(std::string_view text)
{
    // Beyond the range of long long the integer parser gives up, so such a number reads as the real it is.
    constexpr double kLongLongEnd = 0x1p63;
    if (const double real = parseReal(text); std::fabs(real) >= kLongLongEnd || std::isnan(real))
        return real;
    const long long number = parseInteger(text);
    if (std::in_range<int>(number))
        return static_cast<int>(number);
    if (std::in_range<unsigned>(number))
        return static_cast<unsigned>(number);
    return static_cast<double>(number);
}

/// The first element at or after this sibling.
pugi::xml_node elementFrom(pugi::xml_node node)
{
    // Stray text between elements is skipped. A null node ends the loop as well, so callers may
    // pass on a missing child or sibling unchecked.
    while (node && node.type() != pugi::node_element)
        node = node.next_sibling();
    return node;
}

std::optional<Value> readArray(pugi::xml_node array, int depth)
{
    ValueVector values;
    for (auto item = elementFrom(array.first_child()); item; item = elementFrom(item.next_sibling())) {
        std::optional<Value> value = readValue(item, depth + 1);
        if (!value)
            return std::nullopt;
        values.push_back(std::move(*value));
    }
    return values;
}

std::optional<Value> readDictionary(pugi::xml_node dictionary, int depth)
{
    ValueMap values;
    for (auto key = elementFrom(dictionary.first_child()); key;) {
        // Elements are taken in pairs, a key and then its value. A last key without a value leaves
        // `item` null, which readValue() refuses, so the dictionary fails.
        const pugi::xml_node item = elementFrom(key.next_sibling());
        std::optional<Value> value = readValue(item, depth + 1);
        if (!value || std::string_view(key.name()) != "key")
            return std::nullopt;
        // A repeated key overwrites the earlier value.
        values[key.text().get()] = std::move(*value);
        key = elementFrom(item.next_sibling());
    }
    return values;
}

std::optional<Value> readValue(pugi::xml_node node, int depth)
{
    // The root has depth 0, so a value inside 64 containers is still read and one inside 65 fails
    // the parse.
    if (depth > kMaxDepth)
        return std::nullopt;
    const std::string_view kind = node.name();
    if (kind == "dict")
        return readDictionary(node, depth);
    if (kind == "array")
        return readArray(node, depth);
    // Dates and data stay undecoded text, and are therefore written back as plain strings.
    if (kind == "string" || kind == "date" || kind == "data")
        return Value(node.text().get());
    if (kind == "integer")
        return readInteger(node.text().get());
    if (kind == "real")
        return Value(parseReal(node.text().get()));
    if (kind == "true" || kind == "false")
        return Value(kind == "true");
    return std::nullopt;
}

std::string escaped(const std::string& text)
{
    std::string result;
    // The bytes must be unsigned: as signed chars, those of UTF-8 beyond ASCII would be negative,
    // count as less than a space and be written as character references. A carriage return does
    // become "&#13;", because the parser would turn a raw one into a newline.
    for (const unsigned char character : text) {
        if (character == '&')
            result += "&amp;";
        else if (character == '<')
            result += "&lt;";
        else if (character == '>')
            result += "&gt;";
        else if (character < ' ' && character != '\n' && character != '\t')
            result += format("&#%d;", character);
        else
            result += static_cast<char>(character);
    }
    return result;
}

void writeValue(std::string& xml, const Value& value, int depth)
{
    const std::string indent(depth, '\t');
    switch (value.getType()) {
    case Value::Type::eNone: break;
    case Value::Type::eInteger:
    // The sign type is not recorded: an unsigned 5 reads back as an int.
    case Value::Type::eUnsigned: xml += indent + "<integer>" + value.asString() + "</integer>\n"; break;
    case Value::Type::eFloat:
    case Value::Type::eDouble: xml += indent + "<real>" + realToText(value.asDouble()) + "</real>\n"; break;
    case Value::Type::eBool: xml += indent + (value.asBool() ? "<true/>\n" : "<false/>\n"); break;
    case Value::Type::eString: xml += indent + "<string>" + escaped(value.asString()) + "</string>\n"; break;
    case Value::Type::eVector:
        xml += indent + "<array>\n";
        for (const Value& item : value.asValueVector())
            writeValue(xml, item, depth + 1);
        xml += indent + "</array>\n";
        break;
    case Value::Type::eMap:
        xml += indent + "<dict>\n";
        for (const auto& [key, item] : value.asValueMap()) {
            // A null value writes nothing, so its key has to go too; left alone, it would take the
            // next key for its value and spoil the dictionary. In an array, a null just drops out
            // and later items move up.
            if (!item.isNull())
                xml += indent + "\t<key>" + escaped(key) + "</key>\n";
            writeValue(xml, item, depth + 1);
        }
        xml += indent + "</dict>\n";
        break;
    }
}

Value readRoot(const std::string& name, Value::Type type, Status* status)
{
    const FileUtils* files = FileUtils::getInstance();
    std::optional<Value> root = PropertyList::parse(files->getStringFromFile(name));
    const bool isSound = root && root->getType() == type;
    // A missing file and an unreadable one both arrive as empty text, which fails to parse, so
    // existence is asked only after a failure. An existing file that is empty, or whose root has
    // another type than `type`, counts as damaged.
    if (status)
        *status = isSound ? Status::eRead : (files->isFileExist(name) ? Status::eDamaged : Status::eMissing);
    return isSound ? std::move(*root) : Value();
}

} // namespace

ValueMap PropertyList::readMap(const std::string& name, Status* status)
{
    return std::move(readRoot(name, Value::Type::eMap, status).editValueMap());
}

ValueVector PropertyList::readVector(const std::string& name, Status* status)
{
    return std::move(readRoot(name, Value::Type::eVector, status).editValueVector());
}

std::optional<ValueMap> PropertyList::readAsset(const std::string& name)
{
    Status status = Status::eMissing;
    ValueMap map = readMap(name, &status);
    // The status decides, not the content: an empty dictionary that was read is a success and
    // gives an empty map.
    if (status == Status::eRead)
        return map;
    if (status == Status::eMissing)
        AssetProblems::reportMissing(name);
    else
        AssetProblems::reportDamaged(name, "not a property list");
    return std::nullopt;
}

bool PropertyList::write(const std::string& path, const Value& root)
{
    // A failed write is only reported to the caller; save() goes through saveFile() instead, which
    // keeps the content for a retry.
    return FileUtils::getInstance()->writeFile(path, serialize(root));
}

bool PropertyList::save(const std::string& path, const Value& root, SaveKind kind)
{
    return FileUtils::getInstance()->saveFile(path, serialize(root), kind);
}

std::optional<Value> PropertyList::parse(std::string_view xml)
{
    pugi::xml_document document;
    // The extra flag keeps text of nothing but whitespace when it is an element's only content, so
    // that a string of two spaces survives; the default drops it.
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single))
        return std::nullopt;
    // Without a "plist" element, or with an empty one, the node is null and the result is nothing.
    // Elements after the first are ignored.
    return readValue(elementFrom(document.child("plist").first_child()), /*depth=*/0);
}

std::string PropertyList::serialize(const Value& root)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    writeValue(xml, root, /*depth=*/0);
    xml += "</plist>\n";
    return xml;
}

} // namespace engine
