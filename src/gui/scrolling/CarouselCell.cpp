/*
 * Gives carousel cells their content, a picture or a text, and takes each cell's size from it. The
 * highlight tints that content and its end turns it white again. The picture is made on first use,
 * while a label has to be handed in before its text can change.
 */
#include "gui/scrolling/CarouselCell.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Texture.h"

namespace game {

using namespace engine;

namespace {

// The size is set first, because the content is centred in it.
void fitAround(Node& cell, Node& content)
{
    cell.setContentSize(content.getContentSize());
    content.setPosition(cell.getContentSize().center());
}

} // namespace

CarouselCell::CarouselCell()
{
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

void CarouselCellImage::update(const std::string& frameName)
{
    picture().setSpriteFrame(frameName);
    fitAround(*this, picture());
}

void CarouselCellImage::update(Texture* texture)
{
    picture().initWithTexture(texture);
    fitAround(*this, picture());
}

Sprite& CarouselCellImage::picture()
{
    if (!_picture) {
        _picture = Sprite::create();
        addChild(_picture);
    }
    return *_picture;
}

void CarouselCellImage::onCellHighlight()
{
    if (_picture && isEnabled())
        _picture->setColor(kHighlightColor);
}

void CarouselCellImage::onCellUnHighlight()
{
    if (_picture && isEnabled())
        _picture->setColor(kWhite);
}

CarouselCellLabel* CarouselCellLabel::create()
{
    return makeAutoreleased<CarouselCellLabel>();
}

void CarouselCellLabel::update(Label* label)
{
    // The new label is stored before the old one is removed, so handing in the same label again
    // just takes it off and adds it back.
    if (const RefPtr<Label> previous = std::exchange(_label, label))
        previous->removeFromParent();
    addChild(label);
    fitAround(*this, *label);
}

void CarouselCellLabel::update(const std::string& text)
{
    if (!_label)
        return;
    _label->setString(text);
    setContentSize(_label->getContentSize());
}

void CarouselCellLabel::onCellHighlight()
{
    if (_label)
        _label->setColor(kHighlightColor);
}

void CarouselCellLabel::onCellUnHighlight()
{
    if (_label)
        _label->setColor(kWhite);
}

} // namespace game
