#pragma once

#include "core/enums/OnlineEnums.h"
#include "core/events/IGeneralNotification.h"
#include "engine/nodes/Sprite.h"

namespace engine {
class Label;
} // namespace engine

namespace game {

/// A traffic light with a line of text, for debugging. It hides while its picture is not loaded.
class Semaphore : public engine::Sprite, public IGeneralNotification {
public:
    engine::Label* getLabel() const { return _label; }

protected:
    Semaphore();
    void show(E_NETWORK_STATUS status, const std::string& text);

private:
    engine::RefPtr<engine::Label> _label;
};

/// The state of the backend connection, with the profile's revision on its left.
class NetworkSemaphore : public Semaphore {
public:
    static NetworkSemaphore* create();
    bool init();
    void onNetworkStatusChange(Notification* event) override;

private:
    void refresh();
};

/// The state of the main map's level pack, with its version and the current level's file on its right.
class LevelSemaphore : public Semaphore {
public:
    static LevelSemaphore* create();
    bool init();
    void onLevelPackChanged(Notification* event) override;

private:
    void refresh();
};

} // namespace game
