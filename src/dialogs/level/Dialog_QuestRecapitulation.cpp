/*
 * Shows the goals of the current level as rows under a title and gives out where their icons
 * stand. initGUI runs initQuests twice: the first pass finds the width for fitting the dialog, and
 * the second places the rows inside the fitted area. The second pass also leaves its icons in
 * _icons, from which getQuestIconsAnimationData works out world positions. The goals are read from
 * the level's quest manager at each pass and are not owned here.
 */
#include "dialogs/level/Dialog_QuestRecapitulation.h"

#include "core/CMain.h"
#include "core/constants/GuiConstants.h"
#include "core/translators/EnumTranslators.h"
#include "core/utils/GlobalMethods.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "gui/NodeLayout.h"
#include "level/Manager_Level.h"
#include "level/quest/Manager_Quest.h"
#include "level/quest/Quest.h"

namespace game {

using namespace engine;

namespace {

constexpr float kEdge = C_GUI_DEFAULT_EDGE_OFFSET;
constexpr float kTitleFontSize = 25.0f;
constexpr float kRowFontSize = 15.0f;
constexpr int kRowZOrder = 1;
/// The goal tile whose icon sets the height of every row.
constexpr E_GAME_TILE kReferenceTile = E_GAME_TILE::eBlue;
constexpr const char* kTitleOneGoal = "Ingame.ID_TXT_QUEST";
constexpr const char* kTitleGoals = "Ingame.ID_TXT_QUESTS";

/// Empty when no level is chosen.
const std::vector<std::unique_ptr<Quest>>& currentQuests()
{
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<std::unique_ptr<Quest>> none;
    const Manager_Quest* quests = CMain::getInstance()->managerLevel->managerQuest.get();
    return quests ? quests->getQuests() : none;
}

} // namespace

Dialog_QuestRecapitulation* Dialog_QuestRecapitulation::create(IMenuNodeDelegate* menuDelegate,
                                                               ITransitionDelegate* transitionDelegate)
{
    return makeDialog<Dialog_QuestRecapitulation>(menuDelegate, transitionDelegate);
}

void Dialog_QuestRecapitulation::initGUI(bool)
{
    Dialog_BasicPopupDuv::initGUI(E_DUV_POPUP_TYPE::eFrameOnly, /*scroll=*/false);
    _isClosingOutside = false;
    _isClosingInside = false;
    _pauseMainScene = false;
    _hideSide = E_SIDE::eRight;

    const std::size_t goals = currentQuests().size();
    // Only a single goal takes the singular title; an empty list takes the plural.
    _title = CMain::getLabelWithFontTranslated(goals == 1 ? kTitleOneGoal : kTitleGoals, kTitleFontSize);
    addChild(_title);
    // Used for measuring only and not added to the dialog.
    Sprite* reference = Sprite::createWithSpriteFrameName(EnumTranslators::Quest_TileSprite(kReferenceTile));
    _rowHeight = heightOf(reference);

    // Rows are placed from the touch area, which is only right after the fit, and the fit needs
    // the widest row. Hence the separate measuring pass, in which the row top is not used.
    const float widest = initQuests(/*measure=*/true, 0.0f);
    // Each goal takes a row and half an edge; the title and three edges come on top. Three goals
    // with rows of 40, an edge of 10 and a title of 30 give 3 * 45 + 30 + 30 = 195.
    const float height = static_cast<float>(goals) * (_rowHeight + kEdge / 2) + heightOf(_title) + 3 * kEdge;
    templateFitDialogSize({widest, height});
    placeAt(_title, kAnchorTop, _touchCenter + Vec2(0.0f, _touchSize.height / 2 - kEdge));
    // The title is anchored at its top, so its height is taken off first: a title at 200 and 30
    // high, with an edge of 10, starts the rows at 160.
    initQuests(/*measure=*/false, _title->getPositionY() - heightOf(_title) - kEdge);
}

float Dialog_QuestRecapitulation::initQuests(bool measure, float rowTop)
{
    // Both kinds of pass drop the earlier rows, so a measuring pass must be followed by a placing
    // one or the dialog stays without rows.
    _icons.clear();
    for (Node* node : _rowNodes)
        node->removeFromParent();
    _rowNodes.clear();

    float widest = 0.0f;
    const float left = _touchCenter.x - _touchSize.width / 2 + kEdge;
    const float right = _touchCenter.x + _touchSize.width / 2 - kEdge;
    for (const auto& goal : currentQuests()) {
        Sprite* icon = Sprite::createWithSpriteFrameName(EnumTranslators::Quest_QuestSprite(goal.get()));
        Label* description = CMain::getLabelWithFont(goal->getTranslationType(), kRowFontSize);
        Label* value = CMain::getLabelWithFont(goal->getTranslationValue(E_GUI_QUEST_TYPE::eLevelInfo), kRowFontSize);
        _icons[goal.get()] = icon;
        if (measure) {
            // The three edges are the two side margins and the two half-edge gaps between the
            // nodes: 40 + 100 + 30 with an edge of 10 gives 200.
            widest = std::max(widest, widthOf(icon) + widthOf(description) + widthOf(value) + 3 * kEdge);
            continue;
        }
        placeAt(icon, kAnchorTopLeft, {left, rowTop});
        const float middle = rowTop - heightOf(icon) / 2;
        placeAt(description, kAnchorLeft, {left + widthOf(icon) + kEdge / 2, middle});
        placeAt(value, kAnchorRight, {right, middle});
        // A long description gives way to the value rather than run into it.
        const float room = right - widthOf(value) - kEdge / 2 - description->getPositionX();
        // With the right border at 190, a value 30 wide, an edge of 10 and the description at 55,
        // the room is 190 - 30 - 5 - 55 = 100, so a description of 120 is shrunk to 100. Without
        // positive room the width is left alone.
        if (widthOf(description) > room && room > 0.0f)
            GlobalMethods::sizeToFitWidth(description, room);
        for (Node* node : {static_cast<Node*>(icon), static_cast<Node*>(description), static_cast<Node*>(value)}) {
            addChild(node, kRowZOrder);
            _rowNodes.emplace_back(node);
        }
        rowTop -= heightOf(icon) + kEdge / 2;
    }
    return widest;
}

void Dialog_QuestRecapitulation::getQuestIconsAnimationData(std::map<Quest*, Vec2>& positions) const
{
    for (const auto& [goal, icon] : _icons) {
        const Size size = icon->getContentSize();
        // The position refers to the anchor, so the lower left corner is found first. An icon of
        // 40 by 40 anchored top left at (10, 160) has its corner at (10, 120) and its centre at
        // (30, 140).
        const Vec2 anchorOffset{icon->getAnchorPoint().x * size.width, icon->getAnchorPoint().y * size.height};
        const Vec2 centre = icon->getPosition() - anchorOffset + Vec2(size.width / 2, size.height / 2);
        // Icons are children of the dialog, so their positions are local until converted. Entries
        // for other goals already in the map are kept.
        positions[goal] = convertToWorldSpace(centre);
    }
}

} // namespace game
