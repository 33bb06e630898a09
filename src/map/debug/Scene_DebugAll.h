#pragma once

#include "gui/scenes/Scene_Basic.h"
#include "gui/scrolling/Carousel.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class MenuNode;
class Scene_DebugAll;

/// One entry of the dialog list.
struct S_DEBUG_ITEM {
    /// Made with the list. One that has closed has left the scene, and is made anew when the entry is opened next.
    engine::RefPtr<MenuNode> dialog;
    std::function<void()> callback;
    std::string name;
    /// Makes the entry's dialog anew, bare.
    std::function<MenuNode*(Scene_DebugAll&)> make;
};

/// A development screen: a scrolling list of dialogs, each opened bare, unfilled and past the dialog stack, by a tap on
/// its name. A dialog that has closed is made anew the next time.
class Scene_DebugAll : public Scene_Basic, public ICarouselDelegate, public ICarouselDataSource {
public:
    static Scene_DebugAll* create();

    // The list.
    template <class T>
    void addDialog(const std::string& name, std::function<void()> callback)
    {
        _items.push_back({nullptr, std::move(callback), name,
                          [](Scene_DebugAll& scene) -> MenuNode* { return T::create(&scene, &scene); }});
        addItemDialog(_items.back());
    }
    /// Shows the dialog of the entry tapped last, remade if it has closed.
    void callbackOpenDialog();
    const std::vector<S_DEBUG_ITEM>& getItems() const { return _items; }
    long getSelectedIndex() const { return _selectedIndex; }
    Carousel* getCarousel() const { return _carousel; }

    void isTouchEnabled(bool enabled) override;

    // The carousel's questions and reports.
    void carouselCellTouched(Carousel* carousel, CarouselCell* cell) override;
    engine::Size cellSizeForCarousel(Carousel* carousel) override;
    CarouselCell* carouselCellAtIndex(Carousel* carousel, long index) override;
    long numberOfCellsInCarousel(Carousel* carousel) override;

protected:
    void initGUI() override;

private:
    void addDialogs();
    void addCarousel();
    /// Makes the entry's dialog and adds it, hidden, above the screen.
    void addItemDialog(S_DEBUG_ITEM& item);

    engine::RefPtr<Carousel> _carousel;
    engine::Size _cellSize;
    std::vector<S_DEBUG_ITEM> _items;
    long _selectedIndex = 0;
};

} // namespace game
