#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace game {

/// A row of numbered cells that are filled up to a value.
class Powerbar : public engine::Node {
public:
    /// The formats give a cell's two frame names from its number, counted from 1; `spacing` is added to each cell.
    static Powerbar* create(const std::string& emptyFormat, const std::string& filledFormat, int cellCount,
                            const engine::Size& spacing);
    bool init(const std::string& emptyFormat, const std::string& filledFormat, int cellCount,
              const engine::Size& spacing);

    void setPowerbarValue(int value, bool animated);

private:
    std::vector<engine::RefPtr<engine::Node>> _fillings;
    int _value = 0;
};

} // namespace game
