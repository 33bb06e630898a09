/*
 * Checks the file of credits that wait to be paid: a kept credit gets a mark, can be read back
 * with it, and stays until that mark is let go. The tests keep credits, then disturb the file by
 * deleting it, writing damaged content or taking its folder away, and read again through
 * KeptCredits. Marks matter most, since a repeated one would make a new credit look paid.
 */
#include "online/services/JavaCredits.h"

#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace game {
namespace {

using namespace engine;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using KeptCreditsTest = support::EngineTest;

TEST_F(KeptCreditsTest, EachKeptCreditHasAMarkOfItsOwnAndStaysUntilItsOwnIsLetGo)
{
    KeptCredits::keep({JavaCredit::purchase("org.dozywren.diamonds_20"), JavaCredit::surveyReward(5)});
    // The caller of keep() is not told the marks, so they have to be read back before the credits
    // can be let go.
    const auto first = KeptCredits::read();
    ASSERT_EQ(first.size(), 2u);
    // One comes while the first two are paid: letting go of them keeps it.
    KeptCredits::keep({JavaCredit::surveyReward(7)});
    KeptCredits::letGo({first[0].mark, first[1].mark});
    const auto second = KeptCredits::read();

    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(first[0].productId, "org.dozywren.diamonds_20");
    EXPECT_EQ(first[1].diamonds, 5);
    EXPECT_EQ(second[0].diamonds, 7);
    for (const std::string& mark : {first[0].mark, first[1].mark, second[0].mark})
        EXPECT_TRUE(KeptCredits::isMark(mark)) << mark;
    EXPECT_NE(first[0].mark, first[1].mark);
    // The first two marks are already let go here; a mark is not handed out again once its credit
    // has left the file.
    EXPECT_NE(second[0].mark, first[0].mark);
    EXPECT_NE(second[0].mark, first[1].mark);
}

// The profile may still hold the marks of credits paid before the file was lost, and a credit with one of those would
// count as paid.
TEST_F(KeptCreditsTest, AMarkIsNotGivenAgainWhenTheFileIsLostOrDamaged)
{
    KeptCredits::keep({JavaCredit::purchase("org.dozywren.diamonds_20")});
    // Collects the marks of all rounds, so the one from the damaged file is compared with the
    // first and with the one given after the deletion.
    std::vector<std::string> marks{KeptCredits::read().front().mark};
    for (const char* loss : {"deleted", "damaged"}) {
        SCOPED_TRACE(loss);
        std::filesystem::remove(KeptCredits::getPath());
        if (std::string_view(loss) == "damaged")
            FileUtils::getInstance()->writeFile(KeptCredits::getPath(), "not a list");
        // Time passes between the loss and the next keep, so the test says nothing about two marks
        // given within the same second.
        advanceClock(std::chrono::seconds(1));
        KeptCredits::keep({JavaCredit::purchase("org.dozywren.diamonds_20")});
        const std::string mark = KeptCredits::read().front().mark;
        EXPECT_THAT(marks, testing::Not(Contains(mark)));
        marks.push_back(mark);
    }
}

TEST_F(KeptCreditsTest, AnEntryThatCannotBePaidIsDroppedWithALineAndTheFileKept)
{
    // Two of the five entries can be paid, the first and the last. The second has no mark, the
    // third has a mark but nothing to pay, and the fourth is not a map at all.
    const ValueVector entries{
        ValueMap{{"Mark", "kept credit 1"}, {"ProductId", "org.dozywren.diamonds_20"}},
        ValueMap{{"ProductId", "org.dozywren.diamonds_110"}},
        ValueMap{{"Mark", "kept credit 2"}},
        Value("not an entry"),
        ValueMap{{"Mark", "kept credit 3"}, {"Diamonds", 4}},
    };
    PropertyList::write(KeptCredits::getPath(), ValueMap{{"NextMark", 4}, {"Credits", entries}});
    // Taken before read(), so that the copy it sets aside can be compared with the untouched
    // content.
    const std::string original = FileUtils::getInstance()->getStringFromFile(KeptCredits::getPath());

    const auto kept = KeptCredits::read();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].productId, "org.dozywren.diamonds_20");
    EXPECT_EQ(kept[1].diamonds, 4);
    EXPECT_THAT(logLines(), Contains(AllOf(HasSubstr("Credits/Mark"), HasSubstr("without its mark"))));
    EXPECT_THAT(logLines(), Contains(HasSubstr("names neither a product nor diamonds")));
    EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(KeptCredits::getPath() + ".damaged"), original);
}

TEST_F(KeptCreditsTest, CreditsKeptWhileTheFolderTakesNoWritesAreToldAndLandOnceItDoes)
{
    FileUtils* files = FileUtils::getInstance();
    const std::string folder = files->getWritablePath();
    std::vector<std::pair<std::string, SaveKind>> failures;
    files->setSaveFailureObserver([&](const std::string& path, SaveKind kind) { failures.emplace_back(path, kind); });
    // Without its folder the file cannot be written, so both keeps below fail to save.
    ASSERT_TRUE(files->removeDirectory(folder));

    KeptCredits::keep({JavaCredit::purchase("org.dozywren.diamonds_20")});
    KeptCredits::keep({JavaCredit::surveyReward(5)});
    // Nothing is on disk yet, so the reading has to include what still waits to be saved.
    EXPECT_EQ(KeptCredits::read().size(), 2u) << "the second keeping forgot the first";
    ASSERT_TRUE(files->createDirectory(folder));
    // Zero means that no save is left failing once the folder is back.
    EXPECT_EQ(files->retryFailedSaves(), 0u);
    // The observer holds a reference to a local vector, so it is taken off before the test ends.
    files->setSaveFailureObserver({});

    const auto kept = KeptCredits::read();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].productId, "org.dozywren.diamonds_20");
    EXPECT_EQ(kept[1].diamonds, 5);
    // Two keeps failed, but the path is told once, as a valuable save.
    EXPECT_THAT(failures, ElementsAre(std::pair{KeptCredits::getPath(), SaveKind::eValuable}));
}

} // namespace
} // namespace game
