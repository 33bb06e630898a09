#pragma once

#include "core/enums/LevelEnums.h"
#include "core/enums/SceneEnums.h"
#include "core/enums/SkeletonEnums.h"
#include "data/profile/ProfileRecords.h"
#include "gui/popups/Dialog_BasicPopupDuv.h"
#include "gui/progress/WinGameStarAnimation.h"
#include "gui/scrolling/Carousel.h"

#include <array>
#include <utility>
#include <vector>

namespace game {

class AdvancedLabel;
class Data_Level;
class Data_UserSocial;
class MenuItemLabelIconOpacity;
class QuestIndicator;
class Spine_InfoWinLooseGirl;
class Spine_Tutorial_Active_Jewel;
class TutorialBubble;
class UB_Circle;
class WinScreenProgress;
enum class E_CIRCLE_BUTTON_STYLE : int;
enum class E_SPINE_ANIM_INFOWINLOOSE_GIRL : int;

/// The Play button's look: with the life it costs, or without.
enum class E_BUTTON_ENERGY : int { eNil = 0, eWithEnergy = 1, eWithoutEnergy = 2 };

/// The heroine in her bed before and after every level: the level's number, goals and friends with Play before it, the
/// score and stars or the missed goals after it. One build serves all modes; each filler switches the parts it needs.
class Dialog_InfoWinLoose : public Dialog_BasicPopupDuv,
                            public ICarouselDelegate,
                            public ICarouselDataSource,
                            public IWinGameStarAnimationDelegate {
public:
    /// One ranked player of the friends strip; the player's own has no user id.
    using FriendEntry = std::pair<Data_UserSocial*, S_LEVEL_PROGRESS>;

    static Dialog_InfoWinLoose* create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate);
    Dialog_InfoWinLoose();
    ~Dialog_InfoWinLoose() override;
    bool initNode(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate);

    // Before a level. Each makes the level current and hands the dialog to the scene's stack.
    void showForInfo(Data_Level* level);
    void showForInfoSpecialEvent(Data_Level* level);
    void showForInfoNightlyLevel();

    // After a level, once the level screen has taken the life and claimed the tokens. Each hands the dialog to the
    // stack.
    void showForWin(int score, int stars);
    void showForWinSpecialEvent(int score, int stars);
    void showForWinNightlyLevel(int score, int stars);
    void showForLose();

    // Buttons.
    void onButtonPressedPlay(engine::Ref* sender);
    void onButtonPressedHelp(engine::Ref* sender);
    void onButtonPressedConnectToFb(engine::Ref* sender);
    void onButtonPressedTryAgain(engine::Ref* sender);
    /// Also the way out by the back key and outside taps in the result modes, then with a null sender.
    void onButtonPressedExitToMap(engine::Ref* sender);

    // Overrides.
    void onButtonBackPressed() override;
    void touchEnabled() override;
    void touchDisabled() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onAfterShow(engine::Node* node) override;
    void onTokenClaimed(WinGameStarAnimation* star) override;

    // The friends strip.
    engine::Size cellSizeForCarousel(Carousel* carousel) override;
    CarouselCell* carouselCellAtIndex(Carousel* carousel, long index) override;
    long numberOfCellsInCarousel(Carousel* carousel) override;
    void carouselCellTouched(Carousel*, CarouselCell*) override {}
    void carouselTouchEnded(Carousel*) override {}
    void carouselScrollChanged(float fraction) override;

    // What is showing, for the scene and for tests.
    E_WIN_LOOSE_TYPE getMode() const { return _mode; }
    bool isTickleAllowed() const { return _tickleAllowed; }
    bool isSocialPartDisabled() const { return _socialPartDisabled; }
    E_BUTTON_ENERGY getPlayButtonKind() const { return _playButtonKind; }
    AdvancedLabel* getTitle() const { return _title; }
    AdvancedLabel* getLevelLabel() const { return _levelLabel; }
    engine::Label* getGoalCountLabel() const { return _goalCountLabel; }
    engine::Label* getCanWinLabel() const { return _canWinLabel; }
    const std::array<engine::RefPtr<engine::Sprite>, 4>& getTitleStars() const { return _titleStars; }
    const std::vector<engine::RefPtr<QuestIndicator>>& getQuestIndicators() const { return _questIndicators; }
    UB_Circle* getPlayButton() const { return _playButton; }
    UB_Circle* getHelpButton() const { return _helpButton; }
    UB_Circle* getTryAgainButton() const { return _tryAgainButton; }
    UB_Circle* getExitButton() const { return _exitButton; }
    Carousel* getCarousel() const { return _carousel; }
    engine::Sprite* getLeftArrow() const { return _leftArrow; }
    engine::Sprite* getRightArrow() const { return _rightArrow; }
    MenuItemLabelIconOpacity* getFacebookButton() const { return _facebookButton; }
    WinScreenProgress* getWinProgress() const { return _winProgress; }
    Spine_InfoWinLooseGirl* getHeroine() const { return _heroine; }
    Spine_Tutorial_Active_Jewel* getTutorialHand() const { return _tutorialHand; }
    TutorialBubble* getTutorialBubble() const { return _tutorialBubble; }
    const std::vector<FriendEntry>& getFriends() const { return _friends; }
    /// The rectangle that tickles the heroine, in the window.
    engine::Rect getTickleRect() const;

protected:
    void initGUI(bool scroll) override;

private:
    // The build.
    void fitInnerSize();
    void addHeroine();
    void addTitle();
    void addFriendsStrip();
    void addTitleStars();
    void addHelpButton();
    void addRewardRow();
    void addCanWinLabel();
    void resetHeroine();

    // The parts that each filler switches.
    void beginInfo();
    void placeTitle(float heightShare);
    void setTitle(const std::string& key, bool withNumber, int number, float fontSize);
    void adjustLevelStars();
    void setTitleStarsVisible(bool visible);
    void showGoalCount(bool visible);
    void setSocialPartEnabled(bool on);
    void setRewardRowAndCanWinVisible(bool visible);
    void showQuests(E_GUI_QUEST_TYPE type);
    void removeQuests();
    void addPlayButton(E_BUTTON_ENERGY kind);
    void removeTutorialHand();
    void handToStack();

    // The result modes.
    void beginWin(int score, int stars);
    void addLevelLabel(int number);
    void addResultButtons(bool withExit, E_CIRCLE_BUTTON_STYLE tryAgainStyle);
    void addWinProgress();
    void fakeTokenCounter();
    void startWinProgress();
    void finishWinProgress();
    void tutorialMagicBox();
    void showMagicBoxBubble();
    void showMagicBoxHand();

    // The friends strip.
    void reloadFBFriends(bool force);
    void updateCarouselIcons(float position, bool animated);

    // The heroine.
    void playIdleAnimation();
    void playHeroine(int tag, E_SPINE_ANIM_INFOWINLOOSE_GIRL kind, E_SPINE_CLEANUP cleanup);
    void onAnimationCompleted(int tag);
    void wrenTickled();

    E_WIN_LOOSE_TYPE _mode = E_WIN_LOOSE_TYPE::eInfo;
    bool _tickleAllowed = false;
    int _score = 0;
    int _stars = 0;
    E_BUTTON_ENERGY _playButtonKind = E_BUTTON_ENERGY::eNil;
    bool _socialPartDisabled = false;
    bool _leftArrowShown = false;
    bool _rightArrowShown = false;
    std::vector<FriendEntry> _friends;
    engine::Size _cellSize;

    /// The design scale of the panel, and the one that the window's height allows.
    float _designScale = 1.0f;
    float _scale = 1.0f;

    /// The cache's own for the whole game: the dialog borrows it and gives it back clean.
    engine::RefPtr<Spine_InfoWinLooseGirl> _heroine;
    engine::RefPtr<AdvancedLabel> _title;
    engine::RefPtr<AdvancedLabel> _levelLabel;
    engine::RefPtr<engine::Label> _goalCountLabel;
    engine::RefPtr<engine::Label> _canWinLabel;
    std::array<engine::RefPtr<engine::Sprite>, 4> _titleStars;
    std::vector<engine::RefPtr<QuestIndicator>> _questIndicators;
    engine::RefPtr<UB_Circle> _playButton;
    engine::RefPtr<UB_Circle> _helpButton;
    engine::RefPtr<UB_Circle> _tryAgainButton;
    engine::RefPtr<UB_Circle> _exitButton;
    engine::RefPtr<Carousel> _carousel;
    engine::RefPtr<engine::Sprite> _leftArrow;
    engine::RefPtr<engine::Sprite> _rightArrow;
    engine::RefPtr<engine::Node> _strip;
    engine::RefPtr<MenuItemLabelIconOpacity> _facebookButton;
    engine::RefPtr<WinScreenProgress> _winProgress;
    engine::RefPtr<Spine_Tutorial_Active_Jewel> _tutorialHand;
    engine::RefPtr<TutorialBubble> _tutorialBubble;
};

} // namespace game
