#pragma once

#include "core/events/IGeneralNotification.h"
#include "gui/buttons/DimmingMenuItem.h"

namespace engine {
class Label;
class Scale9Sprite;
} // namespace engine

namespace game {

/// The top bar's counter of lives, with the time to the next one below it. It is anchored at the middle of its top.
class RefillLiveButton : public DimmingMenuItem, public IGeneralNotification {
public:
    static RefillLiveButton* create(const engine::MenuCallback& callback);
    RefillLiveButton();
    bool init(const engine::MenuCallback& callback);

    /// Shows the countdown while a life is missing.
    void updateType();
    /// Rewrites both texts and fits the counter to them.
    void updateGUI();

    engine::Label* getLivesLabel() const { return _livesLabel; }
    engine::Label* getCountdownLabel() const { return _countdownLabel; }

    void onUserStateLivesChanged(Notification* event) override;
    void onUserStateTimeChanged(Notification* event) override;

private:
    engine::RefPtr<engine::Scale9Sprite> _background;
    engine::RefPtr<engine::Label> _countdownLabel;
    engine::RefPtr<engine::Label> _livesLabel;
};

} // namespace game
