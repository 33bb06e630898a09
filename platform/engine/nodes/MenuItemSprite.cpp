/*
 * Keeps up to three images as children and shows the one that fits the current state. Each state
 * change updates the base class first and then calls showCurrentImage(), which reads the flags
 * back from it.
 */
#include "engine/nodes/MenuItemSprite.h"

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                       MenuCallback callback)
{
    return make<MenuItemSprite>(normalImage, selectedImage, disabledImage, std::move(callback));
}

bool MenuItemSprite::init(Node* normalImage, Node* selectedImage, Node* disabledImage, MenuCallback callback)
{
    if (!normalImage || !initWithCallback(std::move(callback)))
        return false;

    _normalImage = normalImage;
    _selectedImage = selectedImage ? selectedImage : normalImage;
    _disabledImage = disabledImage ? disabledImage : normalImage;
    for (Node* image : {_normalImage, _selectedImage, _disabledImage}) {
        // One node may fill several roles and must be added once: with only a normal image, the
        // second and third passes stop here.
        if (image->getParent() == this)
            continue;
        image->setAnchorPoint(kAnchorBottomLeft);
        addChild(image);
    }
    // The normal image alone sets the area that can be hit, whichever image is showing.
    setContentSize(normalImage->getContentSize());
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    showCurrentImage();
    return true;
}

void MenuItemSprite::selected()
{
    MenuItem::selected();
    showCurrentImage();
}

void MenuItemSprite::unselected()
{
    MenuItem::unselected();
    showCurrentImage();
}

void MenuItemSprite::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    showCurrentImage();
}

void MenuItemSprite::showCurrentImage()
{
    const Node* enabledImage = isSelected() ? _selectedImage : _normalImage;
    // Disabled wins over selected.
    const Node* current = isEnabled() ? enabledImage : _disabledImage.get();
    // Comparing nodes, not roles, keeps a shared image visible, since each pass over it gives the
    // same answer.
    for (Node* image : {_normalImage, _selectedImage, _disabledImage})
        image->setVisible(image == current);
}

} // namespace engine
