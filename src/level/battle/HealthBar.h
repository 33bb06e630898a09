#pragma once

#include "engine/actions/PropertyActions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace game {

class Data_Encounter;

/// The current monster's hit points beside it: a bar with the number under it, the red number of the damage just
/// dealt, the monster's weak and strong colours as tile icons, a preview of what the move being dragged would take
/// away, and a bouncing arrow with which a tutorial points at a weakness or a strength.
class HealthBar : public engine::Node, public engine::ActionTweenDelegate {
public:
    /// From updateHP() until the bar and its number have reached the new value.
    static constexpr float kUpdateSeconds = 1.5f;

    /// `encounter` may be null: the bar is then empty until a monster comes.
    static HealthBar* createWithEncounter(Data_Encounter* encounter);
    bool initWithEncounter(Data_Encounter* encounter);

    // The monster.
    /// Shows a new monster at its full hit points.
    void updateWithEncounter(Data_Encounter* encounter);
    /// Runs the bar and the number to the new value after a short pause.
    void updateHP(unsigned hitPoints);
    void updateTweenAction(float value, const std::string& key) override;

    // The preview of a move's damage.
    void showDmg(unsigned damage);
    void updateDmg();
    void hideDmg(bool clearLabel);
    void onDmgHide();

    // The tutorial's arrow. Without the icon there is nothing to point at.
    void pointArrowAtWeakness(bool front);
    void pointArrowAtStrength(bool front);
    void pointArrowAt(engine::Vec2 point, bool front);
    void doArrowAnimWhileVisible();
    void hideArrow();

    // For the battle and for tests.
    unsigned getShownHitPoints() const { return _shownHitPoints; }
    unsigned getMaxHitPoints() const { return _maxHitPoints; }
    unsigned getPendingDamage() const { return _pendingDamage; }
    engine::Scale9Sprite* getFill() const { return _fill; }
    engine::Scale9Sprite* getPreviewFill() const { return _previewFill; }
    engine::Label* getHitPointLabel() const { return _hitPointLabel; }
    engine::Label* getDamageLabel() const { return _damageLabel; }
    const std::vector<engine::RefPtr<engine::Sprite>>& getTileIcons() const { return _tileIcons; }
    const std::vector<engine::RefPtr<engine::Sprite>>& getMarkers() const { return _markers; }
    engine::Sprite* getArrow() const { return _arrow; }
    engine::Sprite* getWeaknessIcon() const { return _weaknessIcon; }
    engine::Sprite* getStrengthIcon() const { return _strengthIcon; }

private:
    void makeFills();
    void addFrame();
    void addLabels();
    void removeIcons();
    void addIcons();
    /// Draws a fill `width` wide; narrower than its picture it is scaled, never squeezed.
    void setFillWidth(engine::Scale9Sprite* fill, float width) const;
    float fillY() const;
    float fillHeight() const;

    engine::RefPtr<engine::Scale9Sprite> _fill;
    engine::RefPtr<engine::Scale9Sprite> _previewFill;
    engine::RefPtr<engine::Label> _hitPointLabel;
    engine::RefPtr<engine::Label> _damageLabel;
    std::vector<engine::RefPtr<engine::Sprite>> _tileIcons;
    std::vector<engine::RefPtr<engine::Sprite>> _markers;
    unsigned _shownHitPoints = 0;
    unsigned _maxHitPoints = 0;
    float _naturalFillWidth = 0.0f;
    unsigned _pendingDamage = 0;
    /// Not owned.
    Data_Encounter* _encounter = nullptr;
    engine::RefPtr<engine::Sprite> _arrow;
    engine::RefPtr<engine::Sprite> _weaknessIcon;
    engine::RefPtr<engine::Sprite> _strengthIcon;
};

} // namespace game
