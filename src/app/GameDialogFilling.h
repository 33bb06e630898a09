/*
 * Implements the scenes' interface for filling dialogs, so that a scene can pass values on through
 * IDialogFilling without knowing the classes of the dialogs.
 */
#pragma once

#include "gui/scenes/DialogFilling.h"

namespace game {

/// The scenes' filling of the dialogs that their events open, with the dialogs' own classes.
class GameDialogFilling final : public IDialogFilling {
public:
    // Here and in the methods below, a dialog of an unexpected class is skipped silently: the
    // caller gets no sign that nothing was filled.
    void fillRareExchange(Dialog_BasicPopupDuv& dialog, int missing) const override;
    void fillSoftExchange(Dialog_BasicPopupDuv& dialog, int missing, bool fromTopBar) const override;
    void fillShop(Dialog_BasicPopupDuv& dialog, int missingDiamonds) const override;
    void fillRefillLives(Dialog_BasicPopupDuv& dialog, E_REFILL_TYPE type) const override;
    void fillClaimOffer(Dialog_BasicPopupDuv& dialog, const S_CFG_RETENTION_OFFER& offer) const override;
    void fillShareAchievement(Dialog_BasicPopupDuv& dialog, int level, int score) const override;
    void fillRewardScreen(Dialog_BasicPopupDuv& dialog, const std::vector<S_MAGIC_BOX_REWARD>& rewards,
                          bool doubleByVideo, bool dreamPrize) const override;
};

} // namespace game
