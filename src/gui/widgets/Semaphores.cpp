/*
 * Shows a status as a small picture with a line of text beside it. Both subclasses work alike:
 * refresh() gathers a status and a string, hands them to show() in the base class and then places
 * the label by the light's size. It runs once from init(), so the light starts with the current
 * state, and again on the notification that the subclass overrides.
 */
#include "gui/widgets/Semaphores.h"

#include "core/constants/ProductSettings.h"
#include "core/events/NotificationHelper.h"
#include "core/text/GameText.h"
#include "core/translators/EnumTranslators.h"
#include "data/assets/Manager_AssetHandler.h"
#include "data/levels/Data_Level.h"
#include "engine/base/Log.h"
#include "engine/nodes/Label.h"
#include "engine/render/SpriteFrameCache.h"
#include "gui/NodeLayout.h"
#include "online/NetworkHandler.h"
#include "rules/PlayedLevel.h"

namespace game {

using namespace engine;

namespace {

constexpr Size kLightSize{10.0f, 10.0f};
constexpr float kFontSize = 5.0f;
constexpr int kShownVariant = 1;

} // namespace

// The label is made here so that the subclasses can align it in init(), before the first show().
Semaphore::Semaphore() : _label(GameText::getLabelWithFont("1", kFontSize))
{
    Sprite::setContentSize(kLightSize);
    addChild(_label);
    NotificationHelper::getInstance()->registerNotification(this);
}

void Semaphore::show(E_NETWORK_STATUS status, const std::string& text)
{
    SpriteFrame* frame =
        SpriteFrameCache::getInstance()->getSpriteFrameByName(EnumTranslators::E_NETWORK_STATUS_File(status));
    // Without a frame the sprite keeps its former picture but is hidden. The text is still
    // updated, and a later call that finds its frame makes the light visible again.
    if (frame)
        setSpriteFrame(frame);
    setVisible(frame != nullptr);
    _label->setString(text);
}

NetworkSemaphore* NetworkSemaphore::create()
{
    return make<NetworkSemaphore>();
}

bool NetworkSemaphore::init()
{
    getLabel()->setAlignment(TextHAlignment::eRight);
    refresh();
    return true;
}

void NetworkSemaphore::onNetworkStatusChange(Notification*)
{
    refresh();
}

void NetworkSemaphore::refresh()
{
    const NetworkHandler* network = NetworkHandler::getInstance();
    show(network->getNetworkStatus(), std::to_string(network->getRevision()));
    // The label's right edge sits on the light's left edge, so a longer revision grows away from
    // the light.
    placeAt(getLabel(), kAnchorRight, {0.0f, heightOf(this) / 2});
}

LevelSemaphore* LevelSemaphore::create()
{
    return make<LevelSemaphore>();
}

bool LevelSemaphore::init()
{
    getLabel()->setAlignment(TextHAlignment::eLeft);
    refresh();
    return true;
}

void LevelSemaphore::onLevelPackChanged(Notification*)
{
    refresh();
}

void LevelSemaphore::refresh()
{
    const auto& packs = Manager_AssetHandler::getInstance()->levelPacks;
    const auto found = packs.find(E_LEVEL_WORLD_TYPE::eMap);
    // If the map has no entry, a default pack is shown in its place, so the light still gets a
    // state and a version.
    const LevelPackInfo pack = found != packs.end() ? found->second : LevelPackInfo{};

    std::string text = format(" Level pack version: %d Server: %s", pack.version, C_SDK_CONFIG_PLAYFAB_SERVER.c_str());
    // The variant is added only while there is a current level.
    if (const Data_Level* level = playedLevel().getCurrentLevel())
        text += format(" Level variant: %s", level->getLevelFile(kShownVariant).c_str());
    show(pack.state, text);
    // The text begins at the light's right edge, and its leading space keeps the two apart.
    placeAt(getLabel(), kAnchorLeft, {widthOf(this), heightOf(this) / 2});
}

} // namespace game
