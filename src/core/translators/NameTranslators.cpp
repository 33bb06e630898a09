/*
 * Turns enumeration values into fixed text: analytics names, names for logs and debug screens, the
 * picture of a network status and the codes of mail messages. Each method but the last keeps its
 * own constexpr table and copies the text found by lookUp into a new string, so no state is shared
 * and no call has to come before another. The tracking names fall back to kUnknown; the other
 * tables pass no fallback and give empty text for a value without a row. Only the mail codes are
 * also read back, by searching through the forward method.
 */
#include "core/translators/EnumTranslators.h"

#include "core/utils/Lookup.h"

namespace game {

namespace {

// Passed to lookUp by the tracking-name methods alone, so that a value added to an enumeration
// without a row shows up as a word instead of empty text. No row uses this word itself, so it can
// only mean a missing row.
constexpr std::string_view kUnknown = "UNKNOWN";

} // namespace

// Plain, power and bomb tiles keep separate names, so a count by colour has to add up three of
// them, such as PINK, PINK_POWER and PINK_BOMB. To merge them beforehand, pass the tile through
// E_GAME_TILE_NoPowerBomb first.
std::string EnumTranslators::E_GAME_TILE_TrackingName(E_GAME_TILE tile)
{
    using enum E_GAME_TILE;
    // The case is mixed: Angler, Gear and Flask stand beside names in capitals. Whatever compares
    // these names has to match them letter by letter, and changing the case of one makes it a
    // different name.
    static constexpr LookupRow<E_GAME_TILE> kTable[] = {
        {ePink, "PINK"},
        {ePinkPower, "PINK_POWER"},
        {eCurrencySoft, "CURRENCY_SOFT"},
        {eGreen, "GREEN"},
        {eGreenPower, "GREEN_POWER"},
        {eBlue, "BLUE"},
        {eBluePower, "BLUE_POWER"},
        {eCurrencyHard, "CURRENCY_HARD"},
        {eYellow, "YELLOW"},
        {eYellowPower, "YELLOW_POWER"},
        {eOrange, "ORANGE"},
        {eOrangePower, "ORANGE_POWER"},
        {eCurrencyRare, "CURRENCY_RARE"},
        {eRandom, "RANDOM"},
        {eDelivery, "DELIVERY"},
        {eBlack, "BLACK"},
        {eAngler, "Angler"},
        {ePinkBomb, "PINK_BOMB"},
        {eGreenBomb, "GREEN_BOMB"},
        {eBlueBomb, "BLUE_BOMB"},
        {eYellowBomb, "YELLOW_BOMB"},
        {eOrangeBomb, "ORANGE_BOMB"},
        {eGear, "Gear"},
        {eFlask, "Flask"},
    };
    return std::string(lookUp(kTable, tile, kUnknown));
}

// Goals have a vocabulary apart from that of tiles: the flask goal is FLASKS here, while the flask
// tile is Flask in E_GAME_TILE_TrackingName.
std::string EnumTranslators::E_QUEST_TYPE_TrackingName(E_QUEST_TYPE type)
{
    using enum E_QUEST_TYPE;
    static constexpr LookupRow<E_QUEST_TYPE> kTable[] = {
        {eMonster, "MONSTER"}, {eScore, "SCORE"},       {eTile, "TILE"},
        {eIce, "ICE"},         {eGoo, "GOO"},           {eDelivery, "DELIVERY"},
        {eBlack, "BLACK"},     {eTeleport, "TELEPORT"}, {eHiddenObject, "HIDDEN_OBJECT"},
        {eBomb, "BOMB"},       {eGears, "GEARS"},       {eFlasks, "FLASKS"},
    };
    return std::string(lookUp(kTable, type, kUnknown));
}

// Several states share one name, so the text can't be turned back into a state. eGoalsDone,
// eWonBonusPhase and eWon all give WIN: the level counts as won from the moment the goals are
// done, whichever later phase it is in. eOutOfMoves stays apart from LOSS.
std::string EnumTranslators::E_QUEST_STATE_TrackingName(E_QUEST_STATE state)
{
    using enum E_QUEST_STATE;
    static constexpr LookupRow<E_QUEST_STATE> kTable[] = {
        {eOutOfMoves, "OUT_OF_MOVES"}, {eGoalsDone, "WIN"}, {eWonBonusPhase, "WIN"}, {eWon, "WIN"}, {eLost, "LOSS"},
        {ePlaying, "PLAYING"},
    };
    return std::string(lookUp(kTable, state, kUnknown));
}

std::string EnumTranslators::E_BONUS_TYPE_TrackingName(E_BONUS_TYPE bonus)
{
    using enum E_BONUS_TYPE;
    // The names don't follow the enumerators: eHammer is reported as BREAK_TILE and eSpawnPower as
    // SPAWN_POWER_TILE. Renaming an enumerator must therefore leave the text alone.
    static constexpr LookupRow<E_BONUS_TYPE> kTable[] = {
        {eSpawnPower, "SPAWN_POWER_TILE"},
        {eSpawnSuperPower, "SPAWN_SUPER_POWER_TILE"},
        {eReshuffle, "RESHUFFLE"},
        {eHammer, "BREAK_TILE"},
    };
    return std::string(lookUp(kTable, bonus, kUnknown));
}

// Gives the names DIAMONDS, GOLD and TOKENS, whereas the tiles that carry a currency are reported
// by kind, such as CURRENCY_HARD. The two sets of names don't match by text.
std::string EnumTranslators::E_CURRENCY_TYPE_TrackingName(E_CURRENCY_TYPE currency)
{
    using enum E_CURRENCY_TYPE;
    static constexpr LookupRow<E_CURRENCY_TYPE> kTable[] = {
        {eHard, "DIAMONDS"},
        {eSoft, "GOLD"},
        {eRare, "TOKENS"},
    };
    return std::string(lookUp(kTable, currency, kUnknown));
}

// Each text repeats its enumerator. Because eNil has a row of its own, an empty result means a
// state that the table lacks, not the nil state.
std::string EnumTranslators::E_GAME_STATE_TYPE_String(E_GAME_STATE_TYPE state)
{
    using enum E_GAME_STATE_TYPE;
    static constexpr LookupRow<E_GAME_STATE_TYPE> kTable[] = {
        {eNil, "eNil"},
        {eEncounter, "eEncounter"},
        {eIdle, "eIdle"},
        {eMoving, "eMoving"},
        {eDestroy, "eDestroy"},
        {eRespawn, "eRespawn"},
        {eGridCheck, "eGridCheck"},
        {eReshuffle, "eReshuffle"},
        {eEncounterRespawn, "eEncounterRespawn"},
        {eEndGame, "eEndGame"},
        {eTutorial, "eTutorial"},
        {eMiniTutorial, "eMiniTutorial"},
        {eReriravJewel, "eReriravJewel"},
        {eQuestRecap, "eQuestRecap"},
        {eIntro, "eIntro"},
        {eEndOfTurn, "eEndOfTurn"},
    };
    return std::string(lookUp(kTable, state));
}

// NOLINTNEXTLINE(readability-function-size): a table, one row for each animation
std::string EnumTranslators::E_SPINE_ANIMATION_ToString(E_SPINE_ANIMATION kind)
{
    using enum E_SPINE_ANIMATION;
    // Each text repeats its enumerator letter for letter, so a name seen in a log can be searched
    // for in the code as it stands. An animation added to the enumeration needs a row here too;
    // without one it comes out as empty text, which differs from the text of eNil.
    static constexpr LookupRow<E_SPINE_ANIMATION> kTable[] = {
        {eNil, "eNil"},
        {eGirlInfoWinLoose, "eGirlInfoWinLoose"},
        {eSnake, "eSnake"},
        {eSpider, "eSpider"},
        {eWasp, "eWasp"},
        {eBoogieman, "eBoogieman"},
        {eWolf, "eWolf"},
        {eVulture, "eVulture"},
        {eTroll, "eTroll"},
        {eScorpion, "eScorpion"},
        {eMummy, "eMummy"},
        {eGoatThing, "eGoatThing"},
        {eMapDesertPart1, "eMapDesertPart1"},
        {eMapDesertPart2, "eMapDesertPart2"},
        {eMapDesertPart3, "eMapDesertPart3"},
        {eMapMountainsPart1, "eMapMountainsPart1"},
        {eMapMountainsPart2, "eMapMountainsPart2"},
        {eMapForestPart1, "eMapForestPart1"},
        {eMapForestPart2, "eMapForestPart2"},
        {eMapForestPart3, "eMapForestPart3"},
        {eMapForestPart4, "eMapForestPart4"},
        {eMagicBox, "eMagicBox"},
        {eTutorialBlackTile, "eTutorialBlackTile"},
        {eTutorialCollectTile, "eTutorialCollectTile"},
        {eTutorialGoo, "eTutorialGoo"},
        {eTutorialIce, "eTutorialIce"},
        {eTutorialPowerTile, "eTutorialPowerTile"},
        {eTutorialRepealMonster, "eTutorialRepealMonster"},
        {eTutorialTeleport, "eTutorialTeleport"},
        {eMagicBoxEffects, "eMagicBoxEffects"},
        {eMagicBoxMechanism, "eMagicBoxMechanism"},
        {eReriravEffects, "eReriravEffects"},
        {eWrenRacoon, "eWrenRacoon"},
        {eDuvPopup, "eDuvPopup"},
        {eWinEvenets, "eWinEvenets"},
        {eStarEffect, "eStarEffect"},
        {eTutorialJewelPassive, "eTutorialJewelPassive"},
        {eTutorialJewelActive, "eTutorialJewelActive"},
        {eMagicBoxSmoke, "eMagicBoxSmoke"},
        {eChest, "eChest"},
        {eMapCreatureGoatThing, "eMapCreatureGoatThing"},
        {eMapCreatureScorpion, "eMapCreatureScorpion"},
        {eMapCreatureSmallCreaturesBat, "eMapCreatureSmallCreaturesBat"},
        {eMapCreatureSmallCreaturesEagle, "eMapCreatureSmallCreaturesEagle"},
        {eMapCreatureSmallCreaturesScarabeus, "eMapCreatureSmallCreaturesScarabeus"},
        {eMapCreatureSnake, "eMapCreatureSnake"},
        {eMapCreatureSpider, "eMapCreatureSpider"},
        {eMapCreatureTroll, "eMapCreatureTroll"},
        {eMapCreatureVulture, "eMapCreatureVulture"},
        {eMapCreatureWasp, "eMapCreatureWasp"},
        {eMapCreatureWolf, "eMapCreatureWolf"},
        {eMapCreatureMummy, "eMapCreatureMummy"},
        {eMapCreatureYetiHand, "eMapCreatureYetiHand"},
        {eLoadingIndicator, "eLoadingIndicator"},
        {eShark, "eShark"},
        {eJellyfish, "eJellyfish"},
        {eMerfolk, "eMerfolk"},
        {eMapSea01, "eMapSea01"},
        {eMapSea02, "eMapSea02"},
        {eMapSea03, "eMapSea03"},
        {eMapSea04, "eMapSea04"},
        {eMapSea05, "eMapSea05"},
        {eGoldenMine, "eGoldenMine"},
        {eClown, "eClown"},
        {eMapForestPart5, "eMapForestPart5"},
        {eMapForestPart6, "eMapForestPart6"},
        {eMapCircus01, "eMapCircus01"},
        {eMapCircus02, "eMapCircus02"},
        {eMapCircus03, "eMapCircus03"},
        {eMapCircus04, "eMapCircus04"},
        {eMapCircus05, "eMapCircus05"},
        {eMapCircus06, "eMapCircus06"},
        {eTutorialClock, "eTutorialClock"},
        {eMapClockwork01, "eMapClockwork01"},
        {eMapClockwork02, "eMapClockwork02"},
        {eMapClockwork03, "eMapClockwork03"},
        {eMapClockwork04, "eMapClockwork04"},
        {eMapClockwork05, "eMapClockwork05"},
        {eSirSteamalot, "eSirSteamalot"},
        {eMapScience01, "eMapScience01"},
        {eMapScience02, "eMapScience02"},
        {eMapScience03, "eMapScience03"},
        {eMapScience04, "eMapScience04"},
        {eMapScience05, "eMapScience05"},
        {eDrUberstain, "eDrUberstain"},
        {eMia, "eMia"},
    };
    return std::string(lookUp(kTable, kind));
}

// Two styles meet here: eNil, eHowDoIWin and eHowToPlay repeat their enumerators, while ePrivacy
// and eTerms give the bare words PRIVACY and TERMS.
std::string EnumTranslators::E_CRM_CATEGORY_ToString(E_CRM_CATEGORY category)
{
    using enum E_CRM_CATEGORY;
    static constexpr LookupRow<E_CRM_CATEGORY> kTable[] = {
        {eNil, "eNil"},        {eHowDoIWin, "eHowDoIWin"}, {eHowToPlay, "eHowToPlay"},
        {ePrivacy, "PRIVACY"}, {eTerms, "TERMS"},
    };
    return std::string(lookUp(kTable, category));
}

// An unknown scale has a row and reads "unknown"; empty text is left for a value outside the
// enumerators listed here.
std::string EnumTranslators::E_ASSETS_SCALE_ToString(E_ASSETS_SCALE scale)
{
    using enum E_ASSETS_SCALE;
    static constexpr LookupRow<E_ASSETS_SCALE> kTable[] = {
        {eUnknown, "unknown"}, {e1x, "1x"}, {e2x, "2x"}, {e3x, "3x"}, {e4x, "4x"},
    };
    return std::string(lookUp(kTable, scale));
}

// As with the other log names, eNil is spelled out, so empty text stands for a value without a
// row.
std::string EnumTranslators::E_GAME_CACHE_TYPE_ToString(E_GAME_CACHE_TYPE type)
{
    using enum E_GAME_CACHE_TYPE;
    static constexpr LookupRow<E_GAME_CACHE_TYPE> kTable[] = {
        {eNil, "eNil"},
        {eOnStartApp, "eOnStartApp"},
        {eOnFirstLevel, "eOnFirstLevel"},
        {eOnEveryLevel, "eOnEveryLevel"},
    };
    return std::string(lookUp(kTable, type));
}

// The text is the enumerator without its leading "e", so eCloudScript_UploadDiff reads
// CloudScript_UploadDiff. The CloudScript_ prefix stays in and tells those actions from the direct
// ones. An action without a row gives empty text rather than UNKNOWN.
std::string EnumTranslators::E_PLAYFAB_ACTIONS_ToString(E_PLAYFAB_ACTIONS action)
{
    using enum E_PLAYFAB_ACTIONS;
    static constexpr LookupRow<E_PLAYFAB_ACTIONS> kTable[] = {
        {eIdle, "Idle"},
        {eLoginWithFacebook, "LoginWithFacebook"},
        {eGetAccountInfo, "GetAccountInfo"},
        {eGetPlayFabIDsFromFacebookIDs, "GetPlayFabIDsFromFacebookIDs"},
        {eFacebookAccountLink, "FacebookAccountLink"},
        {eFacebookAccountUnlink, "FacebookAccountUnlink"},
        {eGetFriendsList, "GetFriendsList"},
        {eGetContentDownloadUrl, "GetContentDownloadUrl"},
        {eCloudScript_UploadLocalProfile, "CloudScript_UploadLocalProfile"},
        {eCloudScript_UploadDiff, "CloudScript_UploadDiff"},
        {eCloudScript_UploadDiffParallelWorlds, "CloudScript_UploadDiffParallelWorlds"},
        {eCloudScript_GetLeaderBoards, "CloudScript_GetLeaderBoards"},
        {eCloudScript_MailViewMessages, "CloudScript_MailViewMessages"},
        {eCloudScript_MailSendMessages, "CloudScript_MailSendMessages"},
        {eCloudScript_RedeemCoupon, "CloudScript_RedeemCoupon"},
        {eGetUserInventory, "GetUserInventory"},
        {eAddUserVirtualCurrency, "AddUserVirtualCurrency"},
        {eSubtractUserVirtualCurrency, "SubtractUserVirtualCurrency"},
        {eConsumeItem, "ConsumeItem"},
        {ePurchaseItem, "PurchaseItem"},
        {eWritePlayerEvent, "WritePlayerEvent"},
    };
    return std::string(lookUp(kTable, action));
}

// Unlike its neighbours this gives a file name, not a word to read. A status other than these
// three gives an empty name, so a caller has to check for that before loading a picture.
std::string EnumTranslators::E_NETWORK_STATUS_File(E_NETWORK_STATUS status)
{
    using enum E_NETWORK_STATUS;
    static constexpr LookupRow<E_NETWORK_STATUS> kTable[] = {
        {eRed, "semaphore_red.png"},
        {eOrange, "semaphore_orange.png"},
        {eGreen, "semaphore_green.png"},
    };
    return std::string(lookUp(kTable, status));
}

// The codes are numbers written as text, and they are not the order of the rows: eGoldGift is
// "10". E_MAIL_MESSAGE_TYPE_FromString reads them back through this table, so changing a code
// changes what is written and what is understood alike.
std::string EnumTranslators::E_MAIL_MESSAGE_TYPE_ToString(E_MAIL_MESSAGE_TYPE type)
{
    using enum E_MAIL_MESSAGE_TYPE;
    // eNil and eOther share "0", so the way back loses eOther: it is written as "0" and read as
    // eNil. The codes of the other three types have to stay distinct, or the reverse search would
    // stop at the first match.
    static constexpr LookupRow<E_MAIL_MESSAGE_TYPE> kTable[] = {
        {eNil, "0"}, {eLifeRequest, "1"}, {eLifeGift, "2"}, {eGoldGift, "10"}, {eOther, "0"},
    };
    return std::string(lookUp(kTable, type));
}

// Finds the type by turning each candidate into its code and comparing, which keeps the codes in
// one table. A new type with a code needs both a row there and a place in the list below; with the
// row alone it would be written but read back as eNil.
E_MAIL_MESSAGE_TYPE EnumTranslators::E_MAIL_MESSAGE_TYPE_FromString(const std::string& text)
{
    using enum E_MAIL_MESSAGE_TYPE;
    // eNil and eOther are left out because their shared code "0" means eNil on the way back, which
    // the final return gives already.
    for (const auto type : {eLifeRequest, eLifeGift, eGoldGift}) {
        // The whole text has to match. "10" passes over "1" and "2" and gives eGoldGift, while
        // "01" or "1 " match nothing.
        if (text == E_MAIL_MESSAGE_TYPE_ToString(type))
            return type;
    }
    // Reached by "0", by empty text and by a code not in the list, so a caller can't tell these
    // apart.
    return eNil;
}

} // namespace game
