/*
 * Matches named texts to properties and writes the converted values into the game configuration
 * and the player's A/B record. init() registers the properties and runs the stored texts through
 * them; a difficulty engagement message takes the same path and is then stored. _changed remembers
 * the properties that have received values since the last reset(), so that ApplyABTestChanges()
 * can write them again when the configuration changes. Registration has to come before the values,
 * because an unknown name is skipped.
 */
#include "rules/tuning/Logic_ABTests.h"

#include "core/events/NotificationHelper.h"
#include "core/events/NotificationKinds.h"
#include "core/utils/Lookup.h"
#include "data/config/Data_GameConfig.h"
#include "data/profile/Data_ABTests.h"

#include <algorithm>
#include <type_traits>

namespace game {
namespace {

using Difficulty = S_CFG_DYNAMIC_DIFFICLUTY_LEVEL_TYPE;

constexpr const char* kSegmentName = "dDiffSegment";
constexpr const char* kEnabledName = "dDiffEnabled";
constexpr const char* kDefaultSegment = "DEFAULT";

/// What ends the names of the properties of each level type.
constexpr LookupRow<int, const char*> kLevelTypeSuffixes[] = {{1, "EASY"}, {2, "MED"}, {3, "HARD"}};

bool isDifficultyEngagement(const S_ENGAGEMENT_MESSAGE& message)
{
    constexpr int kDifficultyTypes[] = {6, 7};
    return std::ranges::count(kDifficultyTypes, message.type) > 0;
}

Data_ABTestDDifficulty& record()
{
    return *Data_ABTests::getInstance()->getABTestDDifficulty();
}

template <class T>
T* findDifficultyField(int levelType, T Difficulty::*field)
{
    // The configuration may have no row for this level type. The null then makes applyChange()
    // skip the write, but the property keeps its value for the next try.
    auto& levelTypes = Data_GameConfig::getInstance()->dynamicDifficultyLevelTypes;
    const auto found = levelTypes.find(levelType);
    return found != levelTypes.end() ? &(found->second.*field) : nullptr;
}

template <class T>
typename SimpleABTestProperty<T>::Converter converterFor()
{
    // The standard converter is defined for int, bool and string only, so the choice has to be
    // made while compiling. "1500" becomes 1.5.
    if constexpr (std::is_same_v<T, float>)
        return thousandthsFromString;
    else
        return StandardFromStringConverter<T>();
}

} // namespace

Logic_ABTests::Logic_ABTests()
{
    NotificationHelper::getInstance()->registerNotification(this);
}

Logic_ABTests::~Logic_ABTests() = default;

template <class T>
void Logic_ABTests::addProperty(const std::string& name, typename SimpleABTestProperty<T>::Target target)
{
    // emplace() keeps a property that already bears the name, so the raw pointers in _changed stay
    // valid if init() runs again.
    _properties.emplace(name, std::make_unique<SimpleABTestProperty<T>>(name, std::move(target), converterFor<T>()));
}

void Logic_ABTests::addDifficultyProperties(int levelType, const std::string& suffix)
{
    // The field's type picks the converter, and the name gains the suffix: "dDiffEnabled" with
    // "EASY" is "dDiffEnabledEASY". The target captures by copy, as it is called after this method
    // has returned.
    const auto add = [&]<class T>(const char* name, T Difficulty::*field) {
        addProperty<T>(name + suffix, [levelType, field] { return findDifficultyField(levelType, field); });
    };
    add(kEnabledName, &Difficulty::enabled);
    add("dDiffLowDifficultyThreshold", &Difficulty::lowDifficultyThreshold);
    add("dDiffTooManyNonAlmostWinAttemptsThreshold", &Difficulty::tooManyNonAlmostWinAttemptsThreshold);
    add("dDiffTurnsRemainingThreshold", &Difficulty::turnsRemainingThreshold);
    add("dDiffTooFewAttemptsThreshold", &Difficulty::tooFewAttemptsThreshold);
    add("dDiffSlightIncreaseDifficulty", &Difficulty::slightIncreaseDifficulty);
    add("dDiffSlightDecreaseDifficilty", &Difficulty::slightDecreaseDifficulty);
    add("dDiffAlmostWinThreshold", &Difficulty::almostWinThreshold);
    add("dDiffSingleLevelDifficultyDecreaseCoefficient", &Difficulty::singleLevelDifficultyDecreaseCoefficient);
    add("dDiffDifficultyUpperLimit", &Difficulty::difficultyUpperLimit);
    add("dDiffDifficultyLowerLimit", &Difficulty::difficultyLowerLimit);
}

void Logic_ABTests::init()
{
    for (const auto& [levelType, suffix] : kLevelTypeSuffixes)
        addDifficultyProperties(levelType, suffix);
    addProperty<std::string>(kSegmentName, [] { return &record().segment; });
    addProperty<bool>(kEnabledName, [] { return &record().enabled; });
    ProcessChangedParameters(record().values);
}

void Logic_ABTests::reset()
{
    // With the list empty, a later configuration change writes nothing back; the properties stay
    // registered for new values.
    _changed.clear();
    Data_ABTests::getInstance()->reset();
}

void Logic_ABTests::ProcessChangedParameters(const std::map<std::string, std::string>& values)
{
    for (const auto& [name, text] : values) {
        if (const auto found = _properties.find(name); found != _properties.end()) {
            found->second->getPropertyValueFromString(text);
            _changed.push_back(found->second.get());
        }
    }
    ApplyABTestChanges();
}

void Logic_ABTests::ApplyABTestChanges()
{
    for (ABTestProperty* property : _changed)
        property->applyChange();
}

void Logic_ABTests::ProcessEngageResult(const S_ENGAGEMENT_MESSAGE& message)
{
    ApplyABTestChanges();
    // An empty message leaves a record that has a segment alone. Without a segment it goes on, and
    // onABTestEngagementReceived() then fills in the default.
    if (message.parameters.empty() && !record().segment.empty())
        return;

    // The reset must come first: the segment and enabled properties write into the record, and a
    // later reset would wipe what they wrote.
    Data_ABTests::getInstance()->reset();
    ProcessChangedParameters(message.parameters);
    // The raw texts are stored, including those under names that no property bears, since init()
    // starts from text again.
    for (const auto& [name, text] : message.parameters)
        record().values[name] = text;
    Data_ABTests::getInstance()->serializeToDisk();
}

void Logic_ABTests::onABTestEngagementReceived(Notification* event)
{
    const S_ENGAGEMENT_MESSAGE message = Notification_onABTestEngagementReceived::read(event);
    if (!isDifficultyEngagement(message))
        return;
    ProcessEngageResult(message);
    if (record().segment.empty()) {
        // The segment is stored among the values too, because init() restores it from there. Once
        // it is set, later empty messages return early.
        record().segment = record().values[kSegmentName] = kDefaultSegment;
        record().serializeToDisk();
    }
}

} // namespace game
