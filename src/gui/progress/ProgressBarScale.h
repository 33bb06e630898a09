#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace engine {
class Label;
class Scale9Sprite;
} // namespace engine

namespace game {

/// A horizontal bar with a stretched fill, a text inside and a text above it. The fill starts hidden.
class ProgressBarScale : public engine::Node {
public:
    static ProgressBarScale* createWithSize(engine::Scale9Sprite* background, engine::Scale9Sprite* fill,
                                            const engine::Size& size);
    bool init(engine::Scale9Sprite* background, engine::Scale9Sprite* fill, const engine::Size& size);

    /// The fill is never narrower than its picture.
    void updateProgress(float fraction);
    void updateTextInside(const std::string& text);
    void updateTextOutside(const std::string& text);
    void setProgressVisibility(bool visible);

private:
    engine::RefPtr<engine::Scale9Sprite> _fill;
    engine::RefPtr<engine::Label> _insideLabel;
    engine::RefPtr<engine::Label> _outsideLabel;
    engine::Size _fullSize;
    float _minFillWidth = 0.0f;
    bool _fillShown = false;
};

} // namespace game
