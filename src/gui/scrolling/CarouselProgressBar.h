#pragma once

#include "core/enums/LayoutEnums.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace engine {
class Scale9Sprite;
class Sprite;
} // namespace engine

namespace game {

enum class E_CAROUSEL_PROGRESS_TYPE : int {
    eNil = 0,
    eDots = 1,       ///< One dot for each item, the current one opaque.
    eContinuous = 2, ///< A bar that shows while the player drags.
};

/// The look of a scroll indicator: its kind and its picture.
struct S_CAROUSEL_PROGRESS_DEF {
    E_CAROUSEL_PROGRESS_TYPE type = E_CAROUSEL_PROGRESS_TYPE::eNil;
    /// The picture of one dot, or the nine-slice picture of the bar.
    std::string spriteFrameName;

    bool operator==(const S_CAROUSEL_PROGRESS_DEF&) const = default;
};

/// The scroll indicator that a scrolling container lays over its content, along the bottom or the right edge.
class CarouselProgressBar : public engine::Node {
public:
    static CarouselProgressBar* createWithDirection(E_SCROLL_DIRECTION direction);
    bool initithDirection(E_SCROLL_DIRECTION direction);

    // What it shows. Each of these rebuilds the pictures when the value changes.
    void setProgressDef(const S_CAROUSEL_PROGRESS_DEF& definition);
    void setDirection(E_SCROLL_DIRECTION direction);
    void setProgressCount(long count);
    void setProgressContinuousSize(float contentLength);
    void updateUI();
    bool showsDots() const { return _definition.type == E_CAROUSEL_PROGRESS_TYPE::eDots; }

    void setContentSize(const engine::Size& size) override;
    /// 0 is the start of the content and 1 its end; beyond them the bar shrinks.
    void setProgressPercentage(float percentage);

    // The fading of the continuous bar.
    void touchStart();
    void touchStop();
    void hideProgressBar();

private:
    template <class T>
    void change(T& field, const T& value);

    bool showsBar() const { return _definition.type == E_CAROUSEL_PROGRESS_TYPE::eContinuous; }
    bool isHorizontal() const { return _direction == E_SCROLL_DIRECTION::eHorizontal; }
    bool hasAxis() const { return isHorizontal() || _direction == E_SCROLL_DIRECTION::eVertical; }
    float across(const engine::Node& picture) const;

    void buildDots();
    void buildBar();
    void layOutDots();
    void lightDot();
    void layOutBar();

    E_SCROLL_DIRECTION _direction = E_SCROLL_DIRECTION::eNil;
    S_CAROUSEL_PROGRESS_DEF _definition;
    float _percentage = 0.0f;
    /// The picture's size across the track, which is also the bar's least length.
    float _thickness = 0.0f;
    bool _shown = false;
    long _dotCount = 0;
    float _contentLength = 0.0f;
    std::vector<engine::RefPtr<engine::Sprite>> _dots;
    engine::RefPtr<engine::Scale9Sprite> _bar;
};

} // namespace game
