#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace engine {

/// Is given the item that was tapped.
using MenuCallback = std::function<void(Ref* sender)>;

/// Something to tap in a Menu, anchored at its middle. It draws nothing itself; its content size is what a finger hits.
class MenuItem : public Node {
public:
    static MenuItem* create(MenuCallback callback = {});
    MenuItem();
    /// Also enables the item.
    bool initWithCallback(MenuCallback callback);
    void setCallback(MenuCallback callback) { _callback = std::move(callback); }

    // What the menu calls. Overrides call the base.
    /// A finger came onto the item.
    virtual void selected();
    /// The finger left the item or the screen.
    virtual void unselected();
    /// Runs the callback, if the item is enabled.
    virtual void activate();
    bool isSelected() const { return _itemSelected; }

    virtual void setEnabled(bool enabled);
    virtual bool isEnabled() const { return _itemEnabled; }

private:
    MenuCallback _callback;
    bool _itemSelected = false;
    bool _itemEnabled = true;
};

} // namespace engine
