#pragma once

#include "core/events/IGeneralNotification.h"
#include "rules/tuning/ABTestProperty.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

struct S_ENGAGEMENT_MESSAGE;

/// Lets the named values of an A/B test replace the configuration's dynamic-difficulty figures. The player's A/B record
/// keeps the values between sessions.
class Logic_ABTests final : public IGeneralNotification {
public:
    Logic_ABTests();
    ~Logic_ABTests() override;

    /// Registers the properties and applies the stored values.
    void init();
    /// Values that were already written into the configuration stay there.
    void reset();

    // Applying values.
    /// Names that no property bears are skipped.
    void ProcessChangedParameters(const std::map<std::string, std::string>& values);
    /// Writes every value received so far into its target again.
    void ApplyABTestChanges();
    void onGameConfigChanged(Notification*) override { ApplyABTestChanges(); }

    // Receiving values: they are applied and stored.
    void ProcessEngageResult(const S_ENGAGEMENT_MESSAGE& message);
    void onABTestEngagementReceived(Notification* event) override;

private:
    template <class T>
    void addProperty(const std::string& name, typename SimpleABTestProperty<T>::Target target);
    void addDifficultyProperties(int levelType, const std::string& suffix);

    std::map<std::string, std::unique_ptr<ABTestProperty>> _properties;
    /// In the order in which they received values, repeats included.
    std::vector<ABTestProperty*> _changed;
};

} // namespace game
