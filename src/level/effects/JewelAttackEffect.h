#pragma once

#include "engine/nodes/Sprite.h"
#include "engine/scene/Node.h"
#include "gui/widgets/ReriravJewel.h"
#include "level/effects/JewelAttackEffectLine.h"

namespace game {

/// An equipped jewel's power hitting the monster: the jewel pops out and floats at the end of a beam, with a flash and
/// a rising number. It never removes itself, and can be played again.
class JewelAttackEffect : public engine::Node {
public:
    /// Null when a picture is missing.
    static JewelAttackEffect* createJewelEffect(const S_JEWEL_GRAPHICS& graphics);
    bool init(const S_JEWEL_GRAPHICS& graphics);

    void changeJewel(const S_JEWEL_GRAPHICS& graphics);
    /// The beam leaves `from` to the right, turned by `rotation`; the jewel takes `vanishSeconds` to go again.
    void animateWithFromAndRotation(engine::Vec2 from, float rotation, float vanishSeconds, bool far, int value);
    /// In world space.
    engine::Vec2 getJewelPosition() const { return convertToWorldSpace(_jewel->getPosition()); }

private:
    void popJewel(float vanishSeconds);
    void stretchLine();
    void flash();
    void floatAbout();
    void showNumber(int value);

    engine::RefPtr<ReriravJewel> _jewel;
    engine::RefPtr<JewelAttackEffectLine> _line;
    engine::RefPtr<engine::Sprite> _flash;
    engine::Vec2 _restPosition;
    bool _floating = false;
};

} // namespace game
