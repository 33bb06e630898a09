#pragma once

#include "data/worlds/Data_WorldBackgroundItems.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"

#include <string>
#include <vector>

namespace game {

/// The pictures behind the levels of one chapter.
class Data_WorldBackground : public engine::Ref {
public:
    static Data_WorldBackground* createWithValueMap(const engine::ValueMap& map);
    bool initWithValueMap(const engine::ValueMap& map);

    /// The sprite frame of the level screen's background.
    const std::string& getGame() const { return _game; }
    /// The sprite frame that covers the screen on the way into a level.
    const std::string& getQuestRecap() const { return _questRecap; }
    const std::vector<engine::RefPtr<Data_WorldBackgroundItems>>& getArrItems() const { return _items; }

private:
    std::string _game;
    std::string _questRecap;
    std::vector<engine::RefPtr<Data_WorldBackgroundItems>> _items;
};

} // namespace game
