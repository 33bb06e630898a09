#pragma once

namespace game {

/// Offers help to an experienced player who keeps losing.
class Logic_HowDoIWin {
public:
    void init();
    void reset() { _losses = 0; }

    void playerLost() { ++_losses; }
    void playerWon() { _losses = 0; }
    bool shouldShow() const;

private:
    int _losses = 0;
    int _lossThreshold = 0;
};

} // namespace game
