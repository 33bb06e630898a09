#pragma once

#include "core/enums/SceneEnums.h"

#include <memory>
#include <vector>

namespace game {

class Dialog_BasicPopupDuv;
struct S_CFG_RETENTION_OFFER;
struct S_MAGIC_BOX_REWARD;

/// How a scene fills a dialog that it opens for an event before it shows it. The dialogs stand a floor above the
/// scenes, so the start-up installs the filling (`GameDialogFilling`). Each leaves a dialog of another class alone.
class IDialogFilling {
public:
    virtual ~IDialogFilling() = default;

    // The shops, for what the player lacks.
    virtual void fillRareExchange(Dialog_BasicPopupDuv& dialog, int missing) const = 0;
    virtual void fillSoftExchange(Dialog_BasicPopupDuv& dialog, int missing, bool fromTopBar) const = 0;
    virtual void fillShop(Dialog_BasicPopupDuv& dialog, int missingDiamonds) const = 0;
    virtual void fillRefillLives(Dialog_BasicPopupDuv& dialog, E_REFILL_TYPE type) const = 0;
    virtual void fillClaimOffer(Dialog_BasicPopupDuv& dialog, const S_CFG_RETENTION_OFFER& offer) const = 0;

    // Sharing and rewards.
    virtual void fillShareAchievement(Dialog_BasicPopupDuv& dialog, int level, int score) const = 0;
    virtual void fillRewardScreen(Dialog_BasicPopupDuv& dialog, const std::vector<S_MAGIC_BOX_REWARD>& rewards,
                                  bool doubleByVideo, bool dreamPrize) const = 0;
};

/// Installed by the start-up before a scene opens a dialog.
void setDialogFilling(std::unique_ptr<IDialogFilling> filling);
const IDialogFilling& dialogFilling();

} // namespace game
