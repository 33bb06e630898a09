#pragma once

#include "engine/nodes/Label.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <string>

namespace support {

/// The phones that looks tests take besides the desktop window, by their height in pixels.
constexpr int kPhoneWindowHeight = 1920;
constexpr int kTallPhoneWindowHeight = 2400;

/// The desktop window, a phone and a tall phone: `INSTANTIATE_TEST_SUITE_P(Screens, T, everyWindowHeight())`.
inline auto everyWindowHeight()
{
    return testing::Values(EngineTest::kDesktopWindowHeight, kPhoneWindowHeight, kTallPhoneWindowHeight);
}

/// The fixture run once for each window height, in pixels; the window has its size before the fixture's own set-up.
template <class Fixture>
class LooksTest : public Fixture, public testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        EngineTest::setWindowForHeight(GetParam());
        Fixture::SetUp();
    }

    // Pictures, saved as screenshots/<name>-<height>.png, each checking that no asset it asked for was missing.
    /// The scene as it stands.
    void photographNow(const std::string& name) const
    {
        EngineTest::saveScreenshot(name + "-" + std::to_string(GetParam()));
        EXPECT_THAT(EngineTest::missingAssets(), testing::IsEmpty());
    }
    /// Once the dialogs have settled, for a fixture that has ScreenTest's settle().
    void photograph(const std::string& name) const
    {
        Fixture::settle();
        photographNow(name);
    }
};

/// The node's box in window coordinates, in design points.
inline engine::Rect windowBoxOf(const engine::Node* node)
{
    const engine::Vec2 lowerLeft = node->convertToWorldSpace({});
    const engine::Vec2 upperRight =
        node->convertToWorldSpace(engine::Vec2(node->getContentSize().width, node->getContentSize().height));
    return {lowerLeft, engine::Size(upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y)};
}

/// What the node covers, from its bounding box in its parent, in window coordinates; a skeleton's is that of its
/// pictures as they stand.
inline engine::Rect windowBoundsOf(const engine::Node* node)
{
    const engine::Rect box = node->getBoundingBox();
    const engine::Vec2 lowerLeft = node->getParent()->convertToWorldSpace(box.origin);
    const engine::Vec2 upperRight = node->getParent()->convertToWorldSpace(engine::Vec2(box.maxX(), box.maxY()));
    return {lowerLeft, engine::Size(upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y)};
}

/// The first label below the node, the node included, that shows the text, or null.
inline const engine::Label* labelShowing(const engine::Node* node, const std::string& text)
{
    if (const auto* label = dynamic_cast<const engine::Label*>(node); label && label->getString() == text)
        return label;
    for (const engine::Node* child : node->getChildren()) {
        if (const engine::Label* found = labelShowing(child, text))
            return found;
    }
    return nullptr;
}

/// The first label below the node, or null.
inline const engine::Label* firstLabelBelow(const engine::Node* node)
{
    for (const engine::Node* child : node->getChildren()) {
        if (const auto* label = dynamic_cast<const engine::Label*>(child))
            return label;
        if (const engine::Label* found = firstLabelBelow(child))
            return found;
    }
    return nullptr;
}

/// Every visible label below the node shows a translated text, not a text key.
inline void expectWorded(const engine::Node* parent)
{
    for (const engine::Node* child : parent->getChildren()) {
        if (const auto* label = dynamic_cast<const engine::Label*>(child); label && label->isVisible()) {
            EXPECT_THAT(label->getString(), testing::Not(testing::HasSubstr("ID_TX")));
        }
        expectWorded(child);
    }
}

/// The texts of every label below the node, shown or not, each followed by a line break.
inline std::string textsOf(const engine::Node* node)
{
    std::string texts;
    if (const auto* label = dynamic_cast<const engine::Label*>(node))
        texts += label->getString() + "\n";
    for (const engine::Node* child : node->getChildren())
        texts += textsOf(child);
    return texts;
}

} // namespace support
