#pragma once

#include <set>
#include <string>
#include <vector>

namespace game {

/// Something that the Java layer reports and that pays the player: a purchase, or the diamonds of an answered survey.
struct JavaCredit {
    enum class Kind { ePurchase, eSurveyReward };

    static JavaCredit purchase(std::string productId) { return {Kind::ePurchase, std::move(productId), 0, {}}; }
    static JavaCredit surveyReward(int diamonds) { return {Kind::eSurveyReward, {}, diamonds, {}}; }

    Kind kind = Kind::ePurchase;
    std::string productId;
    int diamonds = 0;
    /// Given when the saves keep the credit for a later start; its crediting leaves it in the profile, in the same
    /// write, so that a cut before the saves let go of the credit cannot pay it again. Empty for one never kept.
    std::string mark;
};

/// Pays the credit, on the engine's thread once the profile is loaded.
void applyJavaCredit(const JavaCredit& credit);
/// "a purchase of …" or "a survey's reward of … diamonds", for the log.
std::string describeJavaCredit(const JavaCredit& credit);

/// The credits that the Java layer reported, kept in the save folder from their arrival until the game has paid them,
/// so that neither a kill nor a stop loses one.
class KeptCredits {
public:
    /// Adds the credits at the end, each with a mark of its own; false when the file could not be written, and then
    /// the saves hold it until a retry writes it. Any thread may call these, one at a time.
    static bool keep(std::vector<JavaCredit> credits);
    /// What the saves keep, oldest first.
    static std::vector<JavaCredit> read();
    /// Lets go of the credits of these marks once they are paid; those kept since stay.
    static void letGo(const std::set<std::string>& marks);

    /// The marks that kept credits leave in the profile start so, and no order id of a store does.
    static bool isMark(const std::string& transactionId);
    static std::string getPath();
};

} // namespace game
