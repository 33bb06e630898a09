#pragma once

#include "engine/base/Geometry.h"
#include "gui/popups/Dialog_BasicPopupDuv.h"

#include <map>

namespace engine {
class Sprite;
}

namespace game {

class Quest;

/// Lists the level's goals before play starts, one row each: icon, description and target. It ignores taps and the
/// back key, lets the level run behind it, and when it goes the level screen flies its icons into the goal indicators.
class Dialog_QuestRecapitulation : public Dialog_BasicPopupDuv {
public:
    static Dialog_QuestRecapitulation* create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate);
    Dialog_QuestRecapitulation() : Dialog_BasicPopupDuv(E_DIALOG_TYPE::eQuestRecapitulation) {}

    /// The world centre of every shown goal's icon.
    void getQuestIconsAnimationData(std::map<Quest*, engine::Vec2>& positions) const;

    /// One pass over the current level's goals. Measuring places nothing and gives the widest row's width; otherwise
    /// the rows are laid out downwards from the row top, and 0 is given.
    float initQuests(bool measure, float rowTop);

protected:
    void initGUI(bool scroll) override;

private:
    engine::RefPtr<engine::Label> _title;
    /// The height of a goal-tile icon, which every row is given.
    float _rowHeight = 0.0f;
    std::map<Quest*, engine::RefPtr<engine::Sprite>> _icons;
    /// The row nodes of the last pass, which replace those of the pass before.
    std::vector<engine::RefPtr<engine::Node>> _rowNodes;
};

} // namespace game
