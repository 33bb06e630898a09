// A save folder that turns read-only while the game runs: a purchase is kept in memory and written once the folder
// takes writes again, and the player is told once that progress cannot be saved.

#include "app/SaveRetries.h"
#include "core/enums/DataEnums.h"
#include "core/text/GameText.h"
#include "data/config/ShopConfig.h"
#include "data/profile/Data_UserState.h"
#include "engine/io/FileUtils.h"
#include "engine/nodes/Label.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/popups/Dialog_MessageBox.h"
#include "map/MapTest.h"
#include "online/services/StoreHelper.h"
#include "rules/LogicManager.h"
#include "rules/economy/Logic_DiamondShop.h"
#include "support/ChildGame.h"
#include "support/Dialogs.h"
#include "support/JavaSandbox.h"
#include "support/KeptToPermissions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace game {
namespace {

using namespace engine;
using namespace support;
namespace fs = std::filesystem;

// Suite and test name as TEST_F declares them below; renaming either one there needs the same
// change here.
constexpr const char* kPhase = "ReadOnlySavesPhase.BuysDiamondsWhileTheFolderIsReadOnly";
constexpr const char* kDiamondsNote = "diamonds";
// Matched as a substring of log lines, so it has to stay in step with the text that the game logs.
constexpr const char* kToldLine = "The player is told that progress cannot be saved";
/// Few enough that no basket is offered on the map.
constexpr int kPassedLevels = 12;
constexpr float kSettleSeconds = 1.0f;

Data_UserStateData& userData()
{
    return *Data_UserState::getInstance()->getUserData();
}

// Without the owner's write bit no entry of the folder can be created, renamed or deleted. The
// given set replaces all the folder's permissions, so both calls state them in full.
void setWritable(const std::string& folder, bool writable)
{
    using enum fs::perms;
    const fs::perms readable = owner_read | owner_exec | group_read | group_exec | others_read | others_exec;
    fs::permissions(folder, writable ? readable | owner_write : readable);
}

class ReadOnlySavesTest : public MapTest {
protected:
    // The first diamond pack of the current shop variant, as a copy. Without one it gives a
    // value-initialised item, so check the count before buying.
    static S_SHOP_ITEM diamondPack()
    {
        const auto& items = LogicManager::getInstance()->diamondShop->getCurrentShopVariant().shopItems;
        const auto pack = std::ranges::find_if(items, [](const S_SHOP_ITEM& item) {
            return item.type == E_SHOP_ITEM_TYPE::eDiamondPack && item.count > 0;
        });
        return pack == items.end() ? S_SHOP_ITEM{} : *pack;
    }

    // Counts lines rather than testing for one, so that a message told twice shows as 2.
    std::ptrdiff_t timesTold() const
    {
        return std::ranges::count_if(logLines(),
                                     [](const std::string& line) { return line.find(kToldLine) != std::string::npos; });
    }
};

class ReadOnlySavesPhase : public ReadOnlySavesTest {
protected:
    void SetUp() override
    {
        // The skip returns from SetUp before the base fixture is set up, and gtest then leaves out
        // the test body as well.
        if (ChildGame::handedSaveFolder().empty())
            GTEST_SKIP() << "a phase of a read-only saves test, which starts it";
        ReadOnlySavesTest::SetUp();
        // Has to happen before the body starts the game, so that its saves land in the folder that
        // the parent test starts on afterwards.
        FileUtils::getInstance()->setWritablePath(ChildGame::handedSaveFolder());
    }
};

TEST_F(ReadOnlySavesPhase, BuysDiamondsWhileTheFolderIsReadOnly)
{
    const std::string folder = ChildGame::handedSaveFolder();
    setSandboxOutcome("prices", SandboxOutcome::eSucceed);
    ASSERT_NE(startOnMap({.passed = {{World::eMap, kPassedLevels}}, .offers = true}), nullptr);
    awaitSandbox();
    advance(kSettleSeconds);
    // Leftover dialogs from the start would confuse the checks of the top dialog below.
    closeEveryDialog();
    const S_SHOP_ITEM pack = diamondPack();
    ASSERT_GT(pack.count, 0) << "the shop sells no diamonds";
    // Taken before the purchase: with 50 diamonds and a pack of 100, exactly 150 must follow.
    const int diamonds = userData().getHardCurrency();

    const KeptToPermissions keptToPermissions;
    setWritable(folder, false);
    setSandboxOutcome("purchase", SandboxOutcome::eSucceed);
    StoreHelper::buyItem(pack.itemId);
    awaitSandbox();
    EXPECT_EQ(userData().getHardCurrency(), diamonds + pack.count);

    // The diamonds are presented too, over the message or under it.
    advance(kSettleSeconds);
    // One back key closes one dialog, so the message may lie under a single other dialog at most.
    if (!topDialog<Dialog_MessageBox>())
        closeDialogsByBackKey(1);
    auto* message = topDialog<Dialog_MessageBox>();
    ASSERT_NE(message, nullptr) << "the player was not told";
    EXPECT_EQ(message->getTitle()->getString(), GameText::getTranslation("Various.ID_TXT_MINPOP_HEAD_NOT_SAVED"));
    EXPECT_EQ(message->getBody()->getString(), GameText::getTranslation("Various.ID_TXT_MINPOP_BODY_NOT_SAVED"));
    saveScreenshot("progress_not_saved");
    // The message has to be gone here, or the later check that no message box is on top would find
    // this one.
    tap(message->getOkButton());
    advance(kSettleSeconds);

    // The retries that fail again, and the saves that fail meanwhile, of this file or another, tell nobody again.
    userData().addSoftCurrency(1);
    Data_UserState::getInstance()->serializeToDisk(E_USER_DATA_TYPE::eTutorial, /*upload=*/false);
    advance(3 * SaveRetries::kRetrySeconds);
    EXPECT_EQ(topDialog<Dialog_MessageBox>(), nullptr);
    EXPECT_EQ(timesTold(), 1);
    // Saves are still failing at this point; without that, the silence checked above would prove
    // nothing.
    EXPECT_GT(FileUtils::getInstance()->countFailedSaves(), 0u);

    setWritable(folder, true);
    advance(SaveRetries::kRetrySeconds + kSettleSeconds);
    EXPECT_EQ(FileUtils::getInstance()->countFailedSaves(), 0u);
    // Noted before the kill, and read from memory; the parent compares it with what a new start
    // loads from disk.
    ChildGame::note(kDiamondsNote, userData().getHardCurrency());
    // Nothing more is saved: what is on disk now is what the retries wrote.
    ChildGame::kill();
}

TEST_F(ReadOnlySavesTest, APurchaseMadeWhileTheFolderWasReadOnlyIsThereAtTheNextStart)
{
    const std::string notes = scratchFolder() + "phase.notes";
    EXPECT_TRUE(ChildGame::run(kPhase, saveFolder(), notes));
    // The note is the phase's last act before its kill, so a missing one means that the phase
    // stopped earlier.
    const std::optional<std::int64_t> diamonds = ChildGame::noted(notes, kDiamondsNote);
    ASSERT_TRUE(diamonds.has_value());

    startGame();
    // The purchase was made in another process, so this one can know of the diamonds only through
    // the save folder.
    EXPECT_EQ(userData().getHardCurrency(), *diamonds);
    EXPECT_EQ(timesTold(), 0);
}

} // namespace
} // namespace game
