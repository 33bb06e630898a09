#pragma once

#include "data/config/Rewards.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "gui/popups/DialogTable.h"
#include "gui/popups/Manager_PopupDialogs.h"
#include "gui/scenes/Scene_Basic.h"
#include "gui/text/AdvancedLabel.h"
#include "support/GameTest.h"

#include <algorithm>
#include <string>
#include <vector>

namespace support {

/// A screen with the top bar and one button of its own, which notes what it is told.
class ProbeScreen : public game::Scene_Basic {
public:
    struct ShopVisit {
        game::E_SHOP_ORIGIN origin;
        game::E_CURRENCY_TYPE currency;
        int amount;
        bool operator==(const ShopVisit&) const = default;
    };

    ProbeScreen()
    {
        using enum game::E_SCENE_ELEMENTS_MASK;
        _useDimLayer = true;
        _sceneFlags = kWithTopBar;
        _elementMask = eDiamonds | eGold | eLives;
    }

    using Scene_Basic::_transitionLayer;
    using Scene_Basic::_tutorialArrow;
    using Scene_Basic::_tutorialBubble;
    using Scene_Basic::_tutorialLabel;
    using Scene_Basic::openDialog;
    using Scene_Basic::showRewardScreen;

    bool isLevelScreen() const override { return playsLevel; }
    void onButtonBackPressed() override { notes.emplace_back("back"); }
    void onTransitionLayerHidden() override { notes.emplace_back("uncovered"); }
    void onTutorialLabelHide() override { notes.emplace_back("text hidden"); }
    void onButtonPressedMessageBoxOk(game::MenuNode* box, unsigned tag) override { answer(box, "ok ", tag); }
    void onButtonPressedMessageBoxCancel(game::MenuNode* box, unsigned tag) override { answer(box, "cancel ", tag); }

    bool reriravCheckState() override
    {
        ++stateChecks;
        return false;
    }
    void showShop(game::E_SHOP_ORIGIN origin, game::E_CURRENCY_TYPE currency, int amount) override
    {
        shopVisits.push_back({origin, currency, amount});
    }
    void showRewardScreen(const std::vector<game::S_MAGIC_BOX_REWARD>& list, bool, bool) override
    {
        rewards.insert(rewards.end(), list.begin(), list.end());
    }

    bool playsLevel = false;
    engine::MenuItem* ownButton = nullptr;
    std::vector<std::string> notes;
    std::vector<ShopVisit> shopVisits;
    std::vector<game::S_MAGIC_BOX_REWARD> rewards;
    int stateChecks = 0;

private:
    void initGUI() override
    {
        Scene_Basic::initGUI();
        ownButton = engine::MenuItem::create();
        _topMenu->addChild(ownButton);
    }
    void answer(game::MenuNode* box, const std::string& button, unsigned tag)
    {
        notes.push_back(button + std::to_string(tag));
        box->closeDialog();
    }
};

/// An empty framed dialog of any type, with its building blocks laid open.
class ProbeDialog : public game::Dialog_BasicPopupDuv {
public:
    ProbeDialog(game::E_DIALOG_TYPE type, game::E_DUV_POPUP_TYPE frame) : Dialog_BasicPopupDuv(type), _frameType(frame)
    {
    }

    using Dialog_BasicPopupDuv::_caption;
    using Dialog_BasicPopupDuv::_connectingOverlay;
    using Dialog_BasicPopupDuv::_frame;
    using Dialog_BasicPopupDuv::_rewardRow;
    using Dialog_BasicPopupDuv::templateAddCaption;
    using Dialog_BasicPopupDuv::templateAddLoadinNode;
    using Dialog_BasicPopupDuv::templateFitDialogSize;
    using Dialog_BasicPopupDuv::templatePositionNode;
    using Dialog_BasicPopupDuv::templateRewardIcons_Add;
    using Dialog_BasicPopupDuv::templateRewardIcons_SetPositions;
    using Dialog_BasicPopupDuv::templateRewardIcons_SetVisible;

private:
    void initGUI(bool) override
    {
        Dialog_BasicPopupDuv::initGUI(_frameType, /*scroll=*/false);
        templateFitDialogSize({200.0f, 150.0f});
    }

    game::E_DUV_POPUP_TYPE _frameType;
};

/// From now on makes every dialog of that type an empty ProbeDialog, for a test about when the dialog opens rather than
/// what it shows.
inline void replaceWithProbeDialog(game::E_DIALOG_TYPE type,
                                   game::E_DUV_POPUP_TYPE frame = game::E_DUV_POPUP_TYPE::eWithCompanion)
{
    game::DialogTable::replaceCreator(type, [=](auto* menuDelegate, auto* transitionDelegate) {
        auto* dialog = engine::makeAutoreleased<ProbeDialog>(type, frame);
        dialog->initNode(menuDelegate, transitionDelegate);
        return dialog;
    });
}

/// The text of a word-by-word label, without the spaces between words.
inline std::string wordsOf(const game::AdvancedLabel* label)
{
    std::string words;
    for (const engine::Label* item : label->getItems())
        words += item->getString();
    std::erase(words, ' ');
    return words;
}

inline std::string withoutSpaces(std::string text)
{
    std::erase(text, ' ');
    return text;
}

/// The started game with a ProbeScreen on stage.
class ScreenTest : public GameTest {
protected:
    /// Long enough for one dialog to slide out and the next one in.
    static void settle() { advance(1.0f); }

    void start()
    {
        startGame();
        enterProbe();
    }

    /// Puts a new probe screen of that kind on stage, as `probe` too.
    template <class Probe = ProbeScreen>
    Probe* enterProbe(bool playsLevel = false)
    {
        auto* screen = engine::makeAutoreleased<Probe>();
        screen->playsLevel = playsLevel;
        screen->init();
        probe = screen;
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(screen);
        runScene(scene);
        settle();
        return screen;
    }

    game::Manager_PopupDialogs& stack() const { return *probe->getPopupManager(); }

    /// Opens a ProbeDialog in the place of that type's dialog. No time passes.
    engine::RefPtr<ProbeDialog> open(game::E_DIALOG_TYPE type,
                                     game::E_DUV_POPUP_TYPE frame = game::E_DUV_POPUP_TYPE::eWithCompanion) const
    {
        replaceWithProbeDialog(type, frame);
        probe->openDialog(type);
        return dynamic_cast<ProbeDialog*>(stack().getCurrentDialog());
    }

    /// Owned by the running scene.
    ProbeScreen* probe = nullptr;
};

} // namespace support
