/*
 * Loads one language's texts from a property list and finds a text by walking the nested groups
 * along a dotted id.
 */
#include "data/assets/Data_Languages.h"

#include "core/utils/GlobalMethods.h"
#include "engine/io/PropertyList.h"

namespace game {

using namespace engine;

Data_Languages* Data_Languages::createWithFile(const std::string& fileName)
{
    return makeWith<Data_Languages>(&Data_Languages::initWithFile, fileName);
}

bool Data_Languages::initWithFile(const std::string& fileName)
{
    PropertyList::Status status{};
    ValueMap root = PropertyList::readMap(fileName, &status);
    if (status != PropertyList::Status::eRead)
        return false;

    // Assigned only after the status check, so a failed load keeps the texts held before.
    _root = std::move(root);
    return true;
}

std::string Data_Languages::getTranslation(const std::string& id) const
{
    // The first text on the path wins, and a piece that names nothing is passed over.
    const ValueMap* group = &_root;
    // For "Various.ID_TXT_FREE" the first piece moves `group` into "Various" and the second finds
    // the text there; an unknown piece leaves `group` where it was.
    for (const std::string& piece : GlobalMethods::split(id, '.')) {
        const Value& entry = valueAt(*group, piece);
        if (entry.getType() == Value::Type::eString) {
            std::string text = entry.asString();
            // The pattern is one backslash, which the files use as a line break; only the copy is
            // changed.
            replaceString(text, "\\", "\n");
            return text;
        }
        if (entry.getType() == Value::Type::eMap)
            group = &entry.asValueMap();
    }
    return id;
}

void replaceString(std::string& text, const std::string& pattern, const std::string& replacement)
{
    if (!pattern.empty())
        GlobalMethods::replaceString(text, pattern, replacement);
}

} // namespace game
