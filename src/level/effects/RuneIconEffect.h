#pragma once

#include "core/events/IGeneralNotification.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {
class Sprite;
} // namespace engine

namespace game {

/// A rune that flares up with a sound near a point of the battle, and then removes itself. It pauses with the level.
class RuneIconEffect : public engine::Node, public IGeneralNotification {
public:
    /// Null when a picture is missing.
    static RuneIconEffect* createWithIcon(const std::string& iconFrame, const std::string& flashFrame,
                                          engine::Vec2 position, const std::string& soundName);
    RuneIconEffect();
    bool init(const std::string& iconFrame, const std::string& flashFrame, engine::Vec2 position,
              const std::string& soundName);

    void onGamePaused(Notification*) override;
    void onGameResumed(Notification*) override;

private:
    void addAtMiddle(engine::Sprite* sprite, int zOrder);
    void placeNear(engine::Vec2 position);
};

} // namespace game
