/*
 * Checks SettingsChanges, a publisher whose subscribe returns a Subscription that keeps a listener
 * registered for as long as it lives. notify hands one SettingsChange to every live listener in
 * the order they subscribed. The tests cover moving and resetting a subscription, listeners that
 * unsubscribe or subscribe while a notification is running, and a subscription that outlives its
 * publisher.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "common/settings_changes.h"

namespace kavrel {
namespace {

using Told = std::vector<std::pair<int, SettingsChange>>;

TEST(SettingsChanges, TellsEveryListenerInTheOrderTheySubscribed) {
    SettingsChanges changes;
    Told told;
    auto first = changes.subscribe([&](SettingsChange what) { told.emplace_back(1, what); });
    auto second = changes.subscribe([&](SettingsChange what) { told.emplace_back(2, what); });
    // Each notify reaches both listeners before the next notify starts, so the record interleaves
    // by change, not by listener.
    changes.notify(SettingsChange::FileLocations);
    changes.notify(SettingsChange::UnitSet);
    EXPECT_EQ(told, (Told{{1, SettingsChange::FileLocations},
                          {2, SettingsChange::FileLocations},
                          {1, SettingsChange::UnitSet},
                          {2, SettingsChange::UnitSet}}));
}

TEST(SettingsChanges, AListenerIsToldWhileItsSubscriptionLives) {
    SettingsChanges changes;
    int told = 0;
    {
        auto subscription = changes.subscribe([&](SettingsChange) { ++told; });
        changes.notify(SettingsChange::BankCode);
        // The move carries the registration over, so delivery goes on. The notifies at 59, 61 and
        // 63 count 1, 2 and 3, and the one at 65 comes after `moved` has left scope, so the count
        // stays 3.
        SettingsChanges::Subscription moved = std::move(subscription);
        changes.notify(SettingsChange::BankCode);
        subscription.reset();  // the moved-from one holds nothing
        changes.notify(SettingsChange::BankCode);
    }
    changes.notify(SettingsChange::BankCode);
    EXPECT_EQ(told, 3);

    auto again = changes.subscribe([&](SettingsChange) { ++told; });
    // reset alone ends delivery; the object does not have to be destroyed.
    again.reset();
    changes.notify(SettingsChange::BankCode);
    EXPECT_EQ(told, 3);
}

TEST(SettingsChanges, ListenersMayComeAndGoWhileTheyAreTold) {
    SettingsChanges changes;
    Told told;
    SettingsChanges::Subscription second;
    std::optional<SettingsChanges::Subscription> late;
    // The first listener ends `second` and subscribes `late` while it is itself being told; `late`
    // is created only once.
    auto first = changes.subscribe([&](SettingsChange what) {
        told.emplace_back(1, what);
        second.reset();  // ends a listener not yet told
        if (!late) late = changes.subscribe([&](SettingsChange w) { told.emplace_back(3, w); });
    });
    second = changes.subscribe([&](SettingsChange what) { told.emplace_back(2, what); });
    changes.notify(SettingsChange::StockSpecialCodes);
    // Listener 2 ended before its turn came and is skipped. Listener 3, added during this notify,
    // is first told on the next one.
    EXPECT_EQ(told, (Told{{1, SettingsChange::StockSpecialCodes}}));
    changes.notify(SettingsChange::ExemptionTexts);
    EXPECT_EQ(told, (Told{{1, SettingsChange::StockSpecialCodes},
                          {1, SettingsChange::ExemptionTexts},
                          {3, SettingsChange::ExemptionTexts}}));
}

// The publisher is destroyed first, so the reset at 99 must not touch it; the test passes if
// nothing crashes.
TEST(SettingsChanges, ASubscriptionMayOutliveTheNotification) {
    SettingsChanges::Subscription kept;
    {
        SettingsChanges changes;
        kept = changes.subscribe([](SettingsChange) {});
    }
    kept.reset();
    SUCCEED();
}

}  // namespace
}  // namespace kavrel
