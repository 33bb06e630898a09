#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

#include <string>

namespace game {

/// The texts of one language, in nested groups.
class Data_Languages : public engine::Ref {
public:
    /// Null when the file is missing or does not parse.
    static Data_Languages* createWithFile(const std::string& fileName);
    bool initWithFile(const std::string& fileName);

    /// The text of a dotted id such as "Various.ID_TXT_FREE", or the id itself when there is none.
    std::string getTranslation(const std::string& id) const;

private:
    engine::ValueMap _root;
};

/// Replaces every occurrence of the pattern, from left to right; an empty pattern changes nothing.
void replaceString(std::string& text, const std::string& pattern, const std::string& replacement);

} // namespace game
