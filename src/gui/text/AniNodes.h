#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace game {

/// How an AniNodes switches.
enum class E_LABEL_ANIMATED_TYPE : int {
    eCrossFade = 1,
    eFadeOutThenIn = 2,
};

/// Shows one of two nodes at a time and fades from one to the other. Both are hidden until the first switch.
class AniNodes : public engine::Node {
public:
    bool init(engine::Node* first, engine::Node* second);
    void initGUI();

    virtual E_LABEL_ANIMATED_TYPE getAnimationType() const { return _animationType; }
    virtual void setAnimationType(E_LABEL_ANIMATED_TYPE type) { _animationType = type; }
    /// Null before the first switch.
    engine::Node* getNodeActive() const { return _active; }

    // A switch: take the nodes, fill `next`, animate.
    /// Makes `next` the active node. The first switch leaves `current` alone.
    void getNodes(engine::Node** next, engine::Node** current);
    /// Either node may be null.
    void animate(engine::Node* next, engine::Node* current, bool animated);

protected:
    /// Switches to the other node, which `fill` prepares, unless `value` is shown already.
    void switchTo(const std::string& value, bool animated, const std::function<void(engine::Node&)>& fill);

private:
    void place(engine::Node& node) const;
    void fade(engine::Node* next, engine::Node* current) const;

    E_LABEL_ANIMATED_TYPE _animationType = E_LABEL_ANIMATED_TYPE::eCrossFade;
    engine::RefPtr<engine::Node> _first;
    engine::RefPtr<engine::Node> _second;
    engine::Node* _active = nullptr;
    std::string _shownValue;
};

/// A text that changes with a fade.
class AniNodes_Label : public AniNodes {
public:
    static AniNodes_Label* create(engine::Label* firstLabel, engine::Label* secondLabel);
    void setString(const std::string& text, bool animated);
};

/// A picture that changes with a fade.
class AniNodes_Sprite : public AniNodes {
public:
    static AniNodes_Sprite* create(engine::Sprite* firstSprite, engine::Sprite* secondSprite);
    void setSpriteFrameName(const std::string& name, bool animated);
};

} // namespace game
