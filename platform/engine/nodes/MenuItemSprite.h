#pragma once

#include "engine/nodes/MenuItem.h"

namespace engine {

/// A menu item that shows one node for each of its states, and has the size of the normal one.
class MenuItemSprite : public MenuItem {
public:
    /// The normal image stands in for an absent one.
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, Node* disabledImage, MenuCallback callback);
    bool init(Node* normalImage, Node* selectedImage, Node* disabledImage, MenuCallback callback);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    void showCurrentImage();

    RefPtr<Node> _normalImage;
    RefPtr<Node> _selectedImage;
    RefPtr<Node> _disabledImage;
};

} // namespace engine
