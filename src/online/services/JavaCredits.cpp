/*
 * Keeps credits reported by Java in a property list until they are paid, and pays them into the
 * profile. keep() and letGo() each load the whole file into a KeptFile, change it and write it
 * back, so overlapping calls would lose one another's changes. A mark ties a credit in the file to
 * its record in the profile. applyJavaCredit() pays but leaves the file alone, so letGo() has to
 * follow once the payment is saved.
 */
#include "online/services/JavaCredits.h"

#include "core/device/PlatformUtils.h"
#include "core/events/NotificationHelper.h"
#include "data/config/Rewards.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/io/PropertyList.h"
#include "engine/io/SaveReader.h"
#include "online/services/PurchaseWrite.h"
#include "online/services/StoreHelper.h"

#include <climits>
#include <optional>
#include <set>

namespace game {

using namespace engine;

namespace {

// The file of the kept credits. Its series and counter of marks outlive the credits, so that no mark is given twice;
// a file that is lost or damaged starts a series of its own, since the profile may still hold marks of the last one.
constexpr const char* kFileName = "KeptCredits.plist";
// These keys are the file's format: renaming one would leave the values already saved under it
// unread.
constexpr const char* kSeriesKey = "Series";
constexpr const char* kNextMarkKey = "NextMark";
constexpr const char* kCreditsKey = "Credits";
constexpr const char* kMarkKey = "Mark";
constexpr const char* kProductKey = "ProductId";
constexpr const char* kDiamondsKey = "Diamonds";
// readCredit() drops entries whose mark does not start with this, so a changed prefix would
// discard the credits kept under the old one.
constexpr const char* kMarkPrefix = "kept credit ";
constexpr int kFirstMark = 1;

void creditSurveyReward(int diamonds, const std::string& mark)
{
    Data_UserStateData& data = *Data_UserState::getInstance()->getUserData();
    {
        // Holds the saves until the scope ends, so that mark and diamonds go out together, and the
        // event is posted after that.
        const PurchaseWrite write;
        // An empty mark belongs to a credit that was never kept, so there is nothing to recognise
        // later.
        if (!mark.empty())
            data.creditedTransactions.insert(mark);
        data.addHardCurrency(diamonds);
    }
    NotificationHelper::getInstance()->onReward({.type = E_MAGIC_BOX_REWARD::eDiamonds, .amount = diamonds});
}

ValueMap writeCredit(const JavaCredit& credit)
{
    ValueMap entry{{kMarkKey, credit.mark}};
    // Only the field of its own kind is written, since readCredit() tells the kind by which key is
    // present.
    if (credit.kind == JavaCredit::Kind::ePurchase)
        entry[kProductKey] = credit.productId;
    else
        entry[kDiamondsKey] = credit.diamonds;
    return entry;
}

/// Nothing for an entry that names neither a product nor diamonds, or has no mark.
std::optional<JavaCredit> readCredit(SaveReader& file, const ValueMap& entry)
{
    // Names the field for the repair lines, such as "Credits/Mark".
    const auto key = [](const char* field) { return std::string(kCreditsKey) + "/" + field; };
    const std::string mark = file.text(valueAt(entry, kMarkKey), key(kMarkKey));
    if (!KeptCredits::isMark(mark)) {
        file.repair(key(kMarkKey), "a kept credit without its mark is dropped");
        return std::nullopt;
    }
    JavaCredit credit;
    // The product is looked for first, so an entry that held both keys would be read as a
    // purchase.
    if (entry.contains(kProductKey)) {
        credit = JavaCredit::purchase(file.text(valueAt(entry, kProductKey), key(kProductKey)));
    } else if (entry.contains(kDiamondsKey)) {
        credit = JavaCredit::surveyReward(file.integer(valueAt(entry, kDiamondsKey), key(kDiamondsKey), 0));
    } else {
        file.repair(key(kProductKey), "a kept credit that names neither a product nor diamonds is dropped");
        return std::nullopt;
    }
    // Both factories leave the mark empty, so it is set after the kind is known.
    credit.mark = mark;
    return credit;
}

/// The file's counter and its credits as they stand, read once: an entry that cannot be paid is dropped with a line,
/// and the next write leaves it out.
struct KeptFile {
    std::string series;
    int nextMark = kFirstMark;
    std::vector<JavaCredit> credits;

    static KeptFile read()
    {
        SaveReader file(KeptCredits::getPath());
        KeptFile kept{.series = file.textAt(kSeriesKey)};
        // A new series takes the current microseconds as its name and keeps the counter at its
        // first mark. The stored counter is used only along with its own series, because a number
        // is unique only within one.
        if (kept.series.empty())
            kept.series = std::to_string(Clock::nowMicroseconds());
        else
            kept.nextMark = file.integerAt(kNextMarkKey, kFirstMark, {kFirstMark, INT_MAX});
        for (const Value& stored : file.arrayAt(kCreditsKey)) {
            if (const ValueMap* entry = file.entryDictionary(stored, kCreditsKey)) {
                // A dropped entry does not stop the loop; the entries after it are still read.
                if (auto credit = readCredit(file, *entry))
                    kept.credits.push_back(std::move(*credit));
            }
        }
        return kept;
    }

    bool write() const
    {
        // Written in the order of the vector, which keeps the oldest credit first in the file.
        ValueVector entries;
        for (const JavaCredit& credit : credits)
            entries.emplace_back(writeCredit(credit));
        return PropertyList::save(
            KeptCredits::getPath(),
            ValueMap{{kSeriesKey, series}, {kNextMarkKey, nextMark}, {kCreditsKey, std::move(entries)}},
            SaveKind::eValuable);
    }
};

} // namespace

// Pays on each call without looking the mark up first, so the caller must not pass a credit that
// the profile already records.
void applyJavaCredit(const JavaCredit& credit)
{
    switch (credit.kind) {
    case JavaCredit::Kind::ePurchase: StoreHelper::creditReportedPurchase(credit.productId, credit.mark); break;
    case JavaCredit::Kind::eSurveyReward: creditSurveyReward(credit.diamonds, credit.mark); break;
    }
}

std::string describeJavaCredit(const JavaCredit& credit)
{
    return credit.kind == JavaCredit::Kind::ePurchase
               ? "a purchase of \"" + credit.productId + "\""
               : format("a survey's reward of %d %s", credit.diamonds, credit.diamonds == 1 ? "diamond" : "diamonds");
}

bool KeptCredits::keep(std::vector<JavaCredit> credits)
{
    KeptFile file = KeptFile::read();
    // Remembers where the new credits begin, so that the log below leaves out those kept earlier.
    const std::size_t firstNew = file.credits.size();
    for (JavaCredit& credit : credits) {
        // With series "1700" and counter 3, the first credit gets "kept credit 1700.3" and the
        // next one "kept credit 1700.4", and the file is written with 5 as its next mark.
        credit.mark = kMarkPrefix + file.series + "." + std::to_string(file.nextMark++);
        file.credits.push_back(std::move(credit));
    }
    if (!file.write())
        return false;
    // Logged after the write, so the line appears only for credits that are in the file.
    for (std::size_t i = firstNew; i < file.credits.size(); ++i)
        log("Keeping %s in the saves until the game has paid it", describeJavaCredit(file.credits[i]).c_str());
    return true;
}

std::vector<JavaCredit> KeptCredits::read()
{
    return KeptFile::read().credits;
}

void KeptCredits::letGo(const std::set<std::string>& marks)
{
    KeptFile file = KeptFile::read();
    // Works on a fresh read and matches by mark, not by position, so credits added since the
    // caller's read() are untouched. A mark that the file lacks is ignored.
    std::erase_if(file.credits, [&](const JavaCredit& credit) { return marks.contains(credit.mark); });
    file.write();
}

bool KeptCredits::isMark(const std::string& transactionId)
{
    return transactionId.starts_with(kMarkPrefix);
}

std::string KeptCredits::getPath()
{
    return PlatformUtils::getDocumnetFolder() + kFileName;
}

} // namespace game
