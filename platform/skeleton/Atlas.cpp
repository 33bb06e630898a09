/*
 * Reads an atlas as a run of statements, where each "page" names the picture for the "region"
 * statements after it. An unknown word, an incomplete statement or a region before the first page
 * refuses the whole text.
 */
#include "skeleton/Atlas.h"

#include <sstream>

namespace skeleton {

std::optional<Atlas> Atlas::parse(const std::string& text)
{
    Atlas atlas;
    std::string page;
    std::istringstream input(text);
    for (std::string statement; input >> statement;) {
        if (statement == "page" && std::getline(input >> std::ws, page))
            continue;

        engine::Rect rect;
        std::string name;
        input >> rect.origin.x >> rect.origin.y >> rect.size.width >> rect.size.height;
        // A number that cannot be read leaves the stream failed, so getline fails too. The name is
        // the rest of the line and may contain blanks.
        if (statement != "region" || page.empty() || !std::getline(input >> std::ws, name))
            return std::nullopt;
        atlas.regions[name] = {page, rect};
    }
    return atlas;
}

} // namespace skeleton
