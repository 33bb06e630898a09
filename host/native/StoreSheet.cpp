// The sheet that the desktop's stand-in store shows before it sells anything, as a phone's store shows its own: the
// product, its price, Buy and Cancel, over the dimmed game. The game takes no touch and no back key while it stands;
// the back key is Cancel. The store hears the answer; the game hears only what the store then reports.

#include "core/constants/GuiConstants.h"
#include "core/text/GameText.h"
#include "engine/input/EventListener.h"
#include "engine/jni/Jni.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Menu.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "gui/buttons/UB_Value.h"
#include "gui/buttons/UniversalButton.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

using namespace engine;

namespace {

constexpr const char* kSheetName = "store sheet";
constexpr const char* kPayments = "org.DozyWren.Payments";
constexpr const char* kBuyText = "Buy";
constexpr const char* kCancelText = "Cancel";
constexpr float kTitleFontSize = 14.0f;
constexpr float kPriceFontSize = 20.0f;
constexpr float kButtonFontSize = 14.0f;
constexpr Size kButtonMargin{game::C_GUI_DEFAULT_EDGE_OFFSET, game::C_GUI_DEFAULT_IN_OFFSET};
constexpr float kPadding = game::C_GUI_DEFAULT_EDGE_OFFSET;
constexpr float kGap = game::C_GUI_DEFAULT_IN_OFFSET;
constexpr float kWidthShare = 0.8f;
constexpr Color4B kDimmedGame{0, 0, 0, 150};
/// Opaque and of another colour than the game's dialogs, so that the sheet is plainly not the game's.
constexpr Color4B kPanel{244, 244, 248, 255};
constexpr Color3B kText{24, 24, 32};
constexpr Color3B kPriceColour{20, 110, 60};
/// Above every screen's dialogs, overlays and tutorials, and above what they draw out of their layers' order.
constexpr int kAboveEverything = std::numeric_limits<int>::max();
constexpr float kDrawnAboveEverything = std::numeric_limits<float>::max();

/// The dimmed window with the panel, which knows what it sells.
class Sheet : public Node {
public:
    explicit Sheet(std::string product) : productId(std::move(product)) {}

    const std::string productId;
};

/// Draws the node and all below it after everything else, and gives its listeners the first touch.
void drawAboveEverything(Node* node)
{
    node->setGlobalZOrder(kDrawnAboveEverything);
    for (Node* child : node->getChildren())
        drawAboveEverything(child);
}

Label* makeLabel(const std::string& text, float fontSize, const Color3B& colour, float lineWidth)
{
    Label* label = game::GameText::getLabelWithFont(text, fontSize);
    label->setMaxLineWidth(lineWidth);
    label->setAlignment(TextHAlignment::eCenter);
    label->setColor(colour);
    return label;
}

void tellTheStore(const std::string& productId, bool bought)
{
    jni::callStatic(kPayments, "onSheetAnswered", "(Ljava/lang/String;Z)V", productId, bought);
}

/// Gone from the window, the store hears whether the player bought.
void answer(Node* sheet, const std::string& productId, bool bought)
{
    sheet->removeFromParent();
    tellTheStore(productId, bought);
}

game::UB_Value* makeButton(const char* text, bool green, const MenuCallback& pressed)
{
    auto* button = game::UniversalButton::create<game::UB_Value*>(kButtonFontSize, pressed);
    button->setValue(text, /*translate=*/false);
    if (green)
        button->setBackground_Green();
    button->autoSize(kButtonMargin);
    return button;
}

/// The title and the price above the two buttons, on a panel in the middle of the window.
LayerColor* makePanel(Node* sheet, const std::string& productId, const std::string& title, const std::string& price,
                      const Size& window)
{
    const float lineWidth = kWidthShare * window.width - 2 * kPadding;
    Label* titleLabel = makeLabel(title, kTitleFontSize, kText, lineWidth);
    Label* priceLabel = makeLabel(price, kPriceFontSize, kPriceColour, lineWidth);
    game::UB_Value* buy =
        makeButton(kBuyText, /*green=*/true, [sheet, productId](Ref*) { answer(sheet, productId, /*bought=*/true); });
    game::UB_Value* cancel = makeButton(kCancelText, /*green=*/false,
                                        [sheet, productId](Ref*) { answer(sheet, productId, /*bought=*/false); });
    const Size button(std::max(buy->getContentSize().width, cancel->getContentSize().width),
                      std::max(buy->getContentSize().height, cancel->getContentSize().height));
    buy->setContentSize(button);
    cancel->setContentSize(button);

    const float width =
        std::max({titleLabel->getContentSize().width, priceLabel->getContentSize().width, 2 * button.width + kGap}) +
        2 * kPadding;
    const float height = kPadding + titleLabel->getContentSize().height + kGap + priceLabel->getContentSize().height +
                         kPadding + button.height + kPadding;
    LayerColor* panel = LayerColor::create(kPanel, width, height);
    panel->setPosition(window.center() - Size(width, height).center());

    titleLabel->setPosition(width / 2, height - kPadding - titleLabel->getContentSize().height / 2);
    priceLabel->setPosition(width / 2, titleLabel->getPositionY() - titleLabel->getContentSize().height / 2 - kGap -
                                           priceLabel->getContentSize().height / 2);
    const float buttonsY = kPadding + button.height / 2;
    // Cancel on the left and Buy on the right, as a phone's store has them.
    cancel->setPosition(width / 2 - kGap / 2 - button.width / 2, buttonsY);
    buy->setPosition(width / 2 + kGap / 2 + button.width / 2, buttonsY);
    panel->addChild(titleLabel);
    panel->addChild(priceLabel);
    Menu* menu = Menu::create({cancel, buy});
    menu->setPosition({});
    panel->addChild(menu);
    return panel;
}

/// Keeps every touch, key and typed text from the game while the sheet stands; the back key is Cancel.
void holdTheInput(Node* sheet, const std::string& productId)
{
    TouchListener* touches = TouchListener::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [](Touch*, Event*) { return true; };
    sheet->addEventListener(touches);

    KeyboardListener* keys = KeyboardListener::create();
    keys->onKeyPressed = [](KeyCode, Event* event) { event->stopPropagation(); };
    keys->onKeyReleased = [sheet, productId](KeyCode key, Event* event) {
        event->stopPropagation();
        if (key == KeyCode::eBack)
            answer(sheet, productId, /*bought=*/false);
    };
    keys->onTextEntered = [](const std::string&, Event* event) { event->stopPropagation(); };
    sheet->addEventListener(keys);
}

/// Without a screen to show it on, the purchase is given up, as it is when a sheet that still stands is replaced.
void showSheet(const std::string& productId, const std::string& title, const std::string& price)
{
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) {
        tellTheStore(productId, /*bought=*/false);
        return;
    }
    if (auto* last = dynamic_cast<Sheet*>(scene->getChildByName(kSheetName)))
        answer(last, last->productId, /*bought=*/false);

    const Size window = Director::getInstance()->getWinSize();
    auto* sheet = makeAutoreleased<Sheet>(productId);
    sheet->setName(kSheetName);
    sheet->setContentSize(window);
    sheet->addChild(LayerColor::create(kDimmedGame, window.width, window.height));
    sheet->addChild(makePanel(sheet, productId, title, price, window));
    drawAboveEverything(sheet);
    holdTheInput(sheet, productId);
    scene->addChild(sheet, kAboveEverything);
}

} // namespace

extern "C" {

JNIEXPORT void Java_org_DozyWren_Payments_nativeShowSheet(JNIEnv*, jclass, jstring productId, jstring title,
                                                          jstring price)
{
    showSheet(jni::toString(productId), jni::toString(title), jni::toString(price));
}

} // extern "C"
