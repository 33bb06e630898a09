#pragma once

#include "engine/nodes/MenuItem.h"
#include "gui/scrolling/ScrollMotion.h"

#include <string>

namespace engine {
class Label;
class Sprite;
class Texture;
} // namespace engine

namespace game {

/// One item of a Carousel. It draws only what a subclass adds.
class CarouselCell : public engine::MenuItem {
public:
    static constexpr engine::Color3B kHighlightColor{84, 106, 138};

    CarouselCell();

    // Its place, which the carousel sets.
    /// In the data source; kNoIndex while the cell is not placed.
    long getIndex() const { return _index; }
    /// Its size along the strip.
    float getLength() const { return _length; }
    /// 0 when it has just left the start of the view, 1 when it has just left the end.
    float getProgress() const { return _progress; }
    void reset() { _index = scrolling::kNoIndex; }

    // What the carousel tells it.
    virtual void setCellEnabled(bool /*enabled*/) {}
    virtual void onCellWillRecycle() {}
    virtual void onCellHighlight() {}
    virtual void onCellUnHighlight() {}
    virtual void onCellSelected() {}

private:
    friend class Carousel;

    float _length = 0.0f;
    float _progress = 0.0f;
    long _index = scrolling::kNoIndex;
};

/// A cell that is one picture.
class CarouselCellImage : public CarouselCell {
public:
    using CarouselCell::update;
    void update(const std::string& frameName);
    void update(engine::Texture* texture);

    void onCellHighlight() override;
    void onCellUnHighlight() override;

private:
    engine::Sprite& picture();

    engine::RefPtr<engine::Sprite> _picture;
};

/// A cell that is one line of text.
class CarouselCellLabel : public CarouselCell {
public:
    static CarouselCellLabel* create();

    using CarouselCell::update;
    void update(engine::Label* label);
    /// Does nothing until the cell has been given a label.
    void update(const std::string& text);

    void onCellHighlight() override;
    void onCellUnHighlight() override;

private:
    engine::RefPtr<engine::Label> _label;
};

} // namespace game
