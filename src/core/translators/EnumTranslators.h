#pragma once

#include "core/enums/BattleEnums.h"
#include "core/enums/BoardEnums.h"
#include "core/enums/DataEnums.h"
#include "core/enums/EconomyEnums.h"
#include "core/enums/LevelEnums.h"
#include "core/enums/OnlineEnums.h"
#include "core/enums/SceneEnums.h"
#include "core/enums/SkeletonEnums.h"
#include "core/enums/SoundEnums.h"
#include "core/enums/WorldEnums.h"
#include "engine/base/Color.h"

#include <functional>
#include <string>
#include <utility>

namespace game {

class Quest;

/// The look of a board object.
struct S_OBJECT_SPRITE {
    std::string file; ///< A sprite frame; when animated, a pattern with "%d" for the frame number.
    int reserved = -1;
    float scale = 1.0f; ///< On top of the scale that fits the cell.
    bool animated = false;
    bool randomRotation = false; ///< By 0, 90 or 180 degrees.
    int frameCount = 1;
    E_ANIMATION_ROTATION animationRotation = E_ANIMATION_ROTATION::eNil;
    E_TILE_Z_ORDER layer = E_TILE_Z_ORDER::eAbove;
};

/// The tables from enumerations to pictures, sounds, texts and analytics names. A value without an entry gives an
/// empty text or `eNil` unless noted; tracking names give "UNKNOWN".
class EnumTranslators {
public:
    EnumTranslators() = delete;

    /// What the pictures of goals and rewards read on the floors above: a goal's kind and tile, and the picture of a
    /// jewel as a reward shows it, from the configuration. The start-up installs them.
    struct Readers {
        std::function<std::pair<E_QUEST_TYPE, E_GAME_TILE>(const Quest& goal)> goalKind;
        std::function<std::string(int jewelId)> jewelRewardIcon;
    };
    static void setReaders(Readers readers);

    // Within a colour: the plain tile, its power tile and its bomb.
    static E_GAME_TILE E_GAME_TILE_RandomPowerTile();
    static E_GAME_TILE E_GAME_TILE_RandomBombTile();
    /// The plain colour of a power tile; any other tile as it is.
    static E_GAME_TILE E_GAME_TILE_NoPower(E_GAME_TILE tile);
    /// The plain colour of a power tile or a bomb; any other tile as it is.
    static E_GAME_TILE E_GAME_TILE_NoPowerBomb(E_GAME_TILE tile);
    static E_GAME_TILE E_GAME_TILE_Power(E_GAME_TILE tile);

    // The look of tiles and objects. Colour tiles follow the stone-tiles setting.
    /// White for all but plain and power tiles.
    static engine::Color3B E_GAME_TILE_Colour(E_GAME_TILE tile);
    /// Black for all but bombs.
    static engine::Color3B E_GAME_TILE_BombColour(E_GAME_TILE tile);
    static std::string E_GAME_TILE_Sprite(E_GAME_TILE tile, E_GAME_TILE_STATE state);
    static std::string E_GAME_TILE_PowerAnimation(E_GAME_TILE tile);
    static std::string E_GAME_TILE_Special(E_GAME_TILE tile);
    static S_OBJECT_SPRITE E_GAME_OBJECT_TYPE_Sprite(E_GAME_OBJECT_TYPE object);

    // Goal pictures.
    static std::string Quest_TileSprite(E_GAME_TILE tile);
    static std::string QuestType_QuestSprite(E_QUEST_TYPE type, E_GAME_TILE tile);
    static std::string Quest_QuestSprite(Quest* quest);

    // Effects.
    static std::string E_GAME_TILE_Rune(E_GAME_TILE tile);
    static std::string E_GAME_TILE_RuneGlow(E_GAME_TILE tile);
    static std::string E_GAME_TILE_BeamEffect(E_GAME_TILE tile);
    static std::string E_GAME_TILE_QuestBeamEffect(E_GAME_TILE tile);
    static std::string E_GAME_OBJECT_TYPE_BeamEffect(E_GAME_OBJECT_TYPE object);
    static std::string E_QUEST_TYPE_BeamEffect(E_QUEST_TYPE type);
    static std::string E_PARTICLE_TYPE_File(E_PARTICLE_TYPE type);

    // Sounds. On a cell with an object, the tile makes none of its own.
    /// A base file name.
    static std::string E_GAME_TILE_RuneSound(E_GAME_TILE tile);
    static E_SOUND_TYPE E_GAME_TILE_CreationSound(bool withObject, E_GAME_TILE tile, E_GAME_OBJECT_TYPE object);
    static E_SOUND_TYPE E_GAME_TILE_DestroySound(E_GAME_TILE tile, E_GAME_OBJECT_TYPE object);

    // Jewels. The texts come back translated.
    static std::string Rerirav_TileSprite(E_GAME_TILE tile);
    static std::string ReriravMonsterIcon(E_GAME_ENCOUNTER monster);
    static std::string E_JEWEL_BONUS_TYPE_Description(E_JEWEL_BONUS_TYPE type, E_GAME_ENCOUNTER monster,
                                                      E_GAME_TILE tile, bool maxed);
    static std::string E_JEWEL_BONUS_TYPE_Action(E_JEWEL_BONUS_TYPE type, E_GAME_ENCOUNTER monster, E_GAME_TILE tile);
    static std::string E_GAME_ENCOUNTER_HeadTrophy(E_GAME_ENCOUNTER monster);
    /// The flag makes no difference.
    static std::string E_GAME_ENCOUNTER_BodyTrophy(E_GAME_ENCOUNTER monster, bool);
    static std::string E_GAME_TILE_HeadNeedMore(E_GAME_TILE tile);
    /// The flag makes no difference.
    static std::string E_GAME_TILE_BodyNeedMore(E_GAME_TILE tile, bool);

    // Boosters, currencies and rewards.
    static std::string E_BONUS_TYPE_SpriteInGame(E_BONUS_TYPE bonus, bool active);
    static std::string E_BONUS_TYPE_SpriteInMenu(E_BONUS_TYPE bonus);
    static std::string E_CURRENCY_TYPE_ToIcon(E_CURRENCY_TYPE currency);
    /// An animation kind of the magic-box effects skeleton; that of gold for an unknown currency.
    static int E_CURRENCY_TYPE_ToEffect(E_CURRENCY_TYPE currency);
    /// An animation kind of the magic-box effects skeleton, or 0.
    static int E_MAGIC_BOX_REWARD_ToSpine(E_MAGIC_BOX_REWARD reward);
    static std::string E_MAGIC_BOX_REWARD_Sprite(E_MAGIC_BOX_REWARD reward, int jewelId);

    // Level results.
    static int E_MAP_ITEM_STATEToStarCount(E_MAP_ITEM_STATE state);
    static int E_MAP_ITEM_STATETStarToToken(E_MAP_ITEM_STATE state);

    // Worlds.
    static E_LEVEL_WORLD_TYPE E_PARALLEL_WORLDS_INDEX_TO_TYPE(int index);
    /// -1 for a world that is not a parallel one.
    static int E_PARALLEL_WORLDS_TYPE_TO_INDEX(const E_LEVEL_WORLD_TYPE& world);
    /// The key of the world's level list; the main map's for an unknown world.
    static const std::string& E_PARALLEL_WORLDS_TYPE_TO_NAME(const E_LEVEL_WORLD_TYPE& world);
    /// Knows the keys of the parallel worlds only.
    static E_LEVEL_WORLD_TYPE E_PARALLEL_WORLDS_NAME_TO_TYPE(const std::string& name);
    static std::string E_PARALLEL_WORLDS_TYPE_TO_TEXT_ID(const E_LEVEL_WORLD_TYPE& world);
    static std::string E_PARALLEL_WORLDS_TYPE_TO_ICON(const E_LEVEL_WORLD_TYPE& world);
    /// The main map for a world without a screen of its own.
    static E_GAME_SCENE E_WORLD_TYPE_TO_GAME_SCENE(const E_LEVEL_WORLD_TYPE& world);
    /// The main-map level at which the world's gate stands, or 0.
    static int E_PARALLEL_WORLD_TO_MAP_LEVEL_START(const E_LEVEL_WORLD_TYPE& world);

    // The backend.
    static std::string E_NETWORK_STATUS_File(E_NETWORK_STATUS status);
    static std::string E_MAIL_MESSAGE_TYPE_ToString(E_MAIL_MESSAGE_TYPE type);
    static E_MAIL_MESSAGE_TYPE E_MAIL_MESSAGE_TYPE_FromString(const std::string& text);

    // Analytics names.
    static std::string E_GAME_TILE_TrackingName(E_GAME_TILE tile);
    static std::string E_QUEST_TYPE_TrackingName(E_QUEST_TYPE type);
    static std::string E_QUEST_STATE_TrackingName(E_QUEST_STATE state);
    static std::string E_BONUS_TYPE_TrackingName(E_BONUS_TYPE bonus);
    static std::string E_CURRENCY_TYPE_TrackingName(E_CURRENCY_TYPE currency);

    // Names for logs and debug screens.
    static std::string E_GAME_STATE_TYPE_String(E_GAME_STATE_TYPE state);
    static std::string E_SPINE_ANIMATION_ToString(E_SPINE_ANIMATION kind);
    static std::string E_CRM_CATEGORY_ToString(E_CRM_CATEGORY category);
    static std::string E_ASSETS_SCALE_ToString(E_ASSETS_SCALE scale);
    static std::string E_GAME_CACHE_TYPE_ToString(E_GAME_CACHE_TYPE type);
    static std::string E_PLAYFAB_ACTIONS_ToString(E_PLAYFAB_ACTIONS action);
};

} // namespace game
