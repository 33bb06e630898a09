#pragma once

#include "data/config/JewelConfig.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {
class Event;
class Sprite;
class Touch;
} // namespace engine

namespace game {

class SpriteFadeAnimation;

/// Which of a jewel's pictures is shown. A jewel without a back picture shows its front in that one's place.
enum class E_JEWEL_PART : int {
    eNil = 0,
    eFront = 1,
    eBack = 2,
    eBackAndFront = 3,
    eFull = 4, ///< Large, from a sheet of its own.
};

/// A jewel at one of its levels, with a glow behind it and a flame in front that both start hidden.
class ReriravJewel : public engine::Node {
public:
    static ReriravJewel* createWithJewel(const S_JEWEL_GRAPHICS& graphics, E_JEWEL_PART part);
    bool init(const S_JEWEL_GRAPHICS& graphics, E_JEWEL_PART part);
    ReriravJewel* getCopy() const { return createWithJewel(_graphics, _part); }

    /// Graphics that are not valid change nothing; `eNil` keeps the part.
    void updateWithJewel(const S_JEWEL_GRAPHICS& graphics, E_JEWEL_PART part);
    const S_JEWEL_GRAPHICS& getGraphics() const { return _graphics; }
    static void loadImageFor(engine::Sprite* sprite, const std::string& baseName, E_JEWEL_PART part);
    void updateSizeAndPostions();

    /// Allows for the jewel's rotation, but not for its scale.
    bool isInRect(const engine::Touch* touch, engine::Event* event) const;

    // Effects.
    void showEffectGlow(bool show, bool animated);
    void rotateGlow(float degrees, float seconds);
    void showEffectFlare(bool show, bool animated);
    void showEffectShine(bool /*show*/, bool /*animated*/) {}

private:
    void showPictures();

    engine::RefPtr<engine::Sprite> _picture;
    /// The front picture, where it lies over the back one.
    engine::RefPtr<engine::Sprite> _overlay;
    engine::RefPtr<engine::Sprite> _glow;
    engine::RefPtr<SpriteFadeAnimation> _flare;
    E_JEWEL_PART _part = E_JEWEL_PART::eNil;
    S_JEWEL_GRAPHICS _graphics;
};

} // namespace game
