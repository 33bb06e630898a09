#pragma once

#include "core/enums/WorldEnums.h"
#include "engine/nodes/MenuItem.h"

#include <optional>
#include <vector>

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace game {

class Data_MapPart;

/// The gate piece between two stretches of levels, which leads to the parallel world of its number. On the main map it
/// shows a closed door, or an open one with a turning portal, under the world's name and progress.
class MapGate : public engine::MenuItem {
public:
    /// Levels in each stretch of the map that a gate closes.
    static constexpr int kLevelsPerGate = 40;
    /// A player whose last stored result has this index has passed every gate.
    static constexpr int kAllGatesPassedIndex = 280;

    /// Gate n leads to parallel world n.
    static MapGate* createWithMapPart(Data_MapPart* part, int gateNumber, E_LEVEL_WORLD_TYPE world);
    bool initWithMapPart(Data_MapPart* part, int gateNumber, E_LEVEL_WORLD_TYPE world);

    /// Without animation the look follows the stored flags; the argument is stored afterwards.
    void setState(bool closed, bool animate);

    // The open door, in the coordinates of the gate's parent.
    engine::Vec2 getGatePosition() const;
    engine::Size getGateContentSize() const;
    virtual int getGateNumber() const { return _gateNumber; }

    bool isClosed() const { return _closed; }
    /// Whether a parallel world with levels lies behind the gate; only ever true on the main map.
    bool hasWorld() const { return _hasWorld; }
    engine::Sprite* getClosedSprite() const { return _closedSprite; }
    engine::Sprite* getOpenSprite() const { return _openSprite; }
    engine::Label* getNameLabel() const { return _nameLabel; }
    engine::Label* getProgressLabel() const { return _progressLabel; }

    /// Culled from outside, as the map culls what lies far off screen. Meanwhile the portal's swirls rest, and back
    /// near the screen they stand as far turned as if they had gone on, so that a far gate costs nothing in a frame.
    void setFarOff(bool farOff);

private:
    struct Swirl {
        engine::Sprite* sprite = nullptr;
        float degreesPerSecond = 0.0f;
    };

    static bool isPassed(int gateNumber, E_LEVEL_WORLD_TYPE world);
    void initMapSettings(const Data_MapPart& part);
    void addPortal();
    static void startSwirl(const Swirl& swirl);

    int _gateNumber = 0;
    engine::Sprite* _partSprite = nullptr;
    engine::Sprite* _closedSprite = nullptr;
    engine::Sprite* _openSprite = nullptr;
    engine::Label* _nameLabel = nullptr;
    engine::Label* _progressLabel = nullptr;
    bool _closed = true;
    bool _hasWorld = false;
    std::vector<Swirl> _swirls;
    /// The action clock when the swirls came to rest, while they rest.
    std::optional<double> _restingSince;
};

} // namespace game
