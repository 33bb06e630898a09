#pragma once

#include "core/enums/EconomyEnums.h"
#include "core/enums/SceneEnums.h"
#include "gui/popups/Dialog_BasicPopupDuv.h"

#include <optional>
#include <string>

namespace engine {
class Label;
class Ref;
} // namespace engine

namespace game {

class AdvancedLabel;
class Spine_MagicBoxEffects;
class UB_Value_ValueIcon;
struct S_MAGIC_BOX_REWARD;

/// The reward that presents `amount` of a currency; none for an unknown currency.
std::optional<S_MAGIC_BOX_REWARD> currencyReward(E_CURRENCY_TYPE currency, int amount);

/// Sells one currency for another at the configured rate: a heading, the amount asked for, the bought currency's
/// effect and one buy button with the price. The price is fixed by the filler; a player who lacks the paying currency
/// is sent by the scene to get it, and this dialog waits behind.
class Dialog_CurrencyExchange : public Dialog_BasicPopupDuv {
public:
    Dialog_CurrencyExchange(E_DIALOG_TYPE type, E_CURRENCY_TYPE bought, E_CURRENCY_TYPE paying);

    /// Prices `amount` of the bought currency and lays the dialog out for it.
    void updateCommon(int amount);
    void updateDescription(const std::string& key, int n);

    void onButtonPressedBuy(engine::Ref* sender);
    /// Takes the price and credits what it converts back to, which can differ from the amount asked for.
    void buyCurrency(bool showReward);

    void onBeforeShow(engine::Node* node) override;
    void onAfterHide(engine::Node* node) override;

    // Its parts, for tests.
    engine::Label* getCaption() const { return _caption; }
    int getPrice() const { return _price; }
    AdvancedLabel* getDescription() const { return _description; }
    UB_Value_ValueIcon* getBuyButton() const { return _buyButton; }
    Spine_MagicBoxEffects* getEffect() const { return _effect; }
    E_SPINE_ANIM_MAGICBOX_EFFECTS getEffectKind() const { return _effectKind; }

protected:
    void initGUI(bool scroll) override;
    /// The top bar's elements, the heading and the body for `amount`, then the price.
    void fill(E_SCENE_ELEMENTS_MASK mask, const char* heading, const char* body, int amount);

private:
    void fitAndPlace();

    engine::RefPtr<AdvancedLabel> _description;
    engine::RefPtr<UB_Value_ValueIcon> _buyButton;
    engine::RefPtr<Spine_MagicBoxEffects> _effect;
    E_SPINE_ANIM_MAGICBOX_EFFECTS _effectKind{};
    int _price = 0;
    const E_CURRENCY_TYPE _bought;
    const E_CURRENCY_TYPE _paying;
    float _contentWidth = 0.0f;
};

/// Gold for diamonds.
class Dialog_CurrencyExchangeSoft : public Dialog_CurrencyExchange {
public:
    static Dialog_CurrencyExchangeSoft* create(IMenuNodeDelegate* menuDelegate,
                                               ITransitionDelegate* transitionDelegate);
    Dialog_CurrencyExchangeSoft();

    /// `wanted` when the player asked for gold from a counter, else the gold is what a payment lacks.
    void updateWithNeededSoft(int amount, bool wanted);
};

/// Tokens for gold.
class Dialog_CurrencyExchangeRare : public Dialog_CurrencyExchange {
public:
    static Dialog_CurrencyExchangeRare* create(IMenuNodeDelegate* menuDelegate,
                                               ITransitionDelegate* transitionDelegate);
    Dialog_CurrencyExchangeRare();

    void updateWithNeededRare(int amount);
};

} // namespace game
