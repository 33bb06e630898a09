#pragma once

#include "core/events/IGeneralNotification.h"
#include "engine/actions/PropertyActions.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {
class Label;
class ProgressTimer;
class Scale9Sprite;
} // namespace engine

namespace game {

class AniNodes_Label;
class AniNodes_Sprite;
class Data_UserStateJewel;

/// What a jewel's bar shows and where.
enum class E_SPU_PROGRESS_TYPE : int {
    eNil = 0,
    eTimeWithCaption = 1, ///< The upgrade panel's time.
    eNecklace = 2,        ///< A necklace cell's time.
    eSmallTime = 3,       ///< The jewel dialog's time.
    eCollect = 4,         ///< The detail panel's collectibles.
    eCollectStill = 5,    ///< Collectibles that change only when the owner says.
};

/// The one progress bar of everything about jewels: an upgrade's elapsed time, or the collectibles gathered towards
/// the next level. It follows one jewel and keeps itself current from the jewel events while it is visible; changes
/// are tweened, and an event during a tween is taken up when the tween ends.
class S_PU_Progressbar : public engine::Node, public engine::ActionTweenDelegate, public IGeneralNotification {
public:
    /// A zero width or height takes that of the bar's pictures.
    static S_PU_Progressbar* create(E_SPU_PROGRESS_TYPE kind, const engine::Size& size);
    S_PU_Progressbar();
    bool init(E_SPU_PROGRESS_TYPE kind, const engine::Size& size);

    void updateWithJewel(Data_UserStateJewel* jewel, bool animated, bool fromZero);
    /// Does nothing for a jewel at its highest level.
    void updateForCollect(int collected, bool animated, bool easeInOut, bool keepShownValue);
    /// The collect icon's centre in the bar, or in the bar's parent; (0, 0) for the time kinds.
    engine::Vec2 getJewelIconPosition(bool inParent) const;
    void setOpacity(std::uint8_t opacity) override;

    void updateTweenAction(float value, const std::string& key) override;
    void autoAnimFinished();
    void onJewelProgressTimeChanged(Notification* event) override;
    void onJewelStateChanged(Notification* event) override;

    E_SPU_PROGRESS_TYPE getKind() const { return _kind; }
    float getShownValue() const { return _shownValue; }
    float getMaximum() const { return _maximum; }
    bool isTweening() const { return _tweening; }
    /// Null when the bar had no room for it.
    engine::ProgressTimer* getFill() const { return _fill; }
    engine::Label* getValueLabel() const { return _valueLabel; }
    /// Null for the necklace's bar.
    AniNodes_Label* getCaption() const { return _caption; }
    /// Null for the time kinds.
    AniNodes_Sprite* getIcon() const { return _icon; }

private:
    void initGUI(E_SPU_PROGRESS_TYPE kind);
    void initProgressBars(const std::string& background, const std::string& fill, bool fromSheet, float pad,
                          float insetLeft, float insetRight, float captionFontSize);
    void addFill(engine::Scale9Sprite& picture, const engine::Size& size);
    void addCollectParts();
    bool isCollectKind() const;
    float captionHeight() const;
    /// The bar follows this jewel's events now.
    bool followsEventsOf(int jewelId) const;

    // The fill's value, at once or tweened.
    void setFill(float value);
    /// Replaces a running tween.
    void tweenTo(engine::ActionInterval* easedTween, float to);
    void stopFillTween();

    engine::RefPtr<engine::Label> _valueLabel;
    engine::RefPtr<AniNodes_Label> _caption;
    engine::RefPtr<engine::Scale9Sprite> _background;
    engine::RefPtr<engine::ProgressTimer> _fill;
    engine::RefPtr<AniNodes_Sprite> _icon;
    Data_UserStateJewel* _jewel = nullptr;
    E_SPU_PROGRESS_TYPE _kind = E_SPU_PROGRESS_TYPE::eNil;
    float _shownValue = 0.0f;
    /// A full bar: 1 for the time kinds, the collectibles between two levels for the collect kinds.
    float _maximum = 1.0f;
    bool _tweening = false;
    bool _refreshPending = false;
};

} // namespace game
