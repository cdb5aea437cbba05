// The grid's notifications: order, subscriptions that end while a notice runs, and
// subscriptions that outlive what they listen to.
#include "platform/grid/grid_listeners.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using platform::grid::Listeners;

// The four notices add "abc", "ac", "ac" and "c". Moving a subscription keeps its callback in
// place; assigning an empty one over it drops the callback.
TEST(Listeners, ToldInOrderUntilDropped) {
    Listeners listeners;
    std::string heard;
    auto a = listeners.add([&] { heard += 'a'; });
    auto b = listeners.add([&] { heard += 'b'; });
    auto c = listeners.add([&] { heard += 'c'; });
    listeners.notify();
    b.reset();
    listeners.notify();
    Listeners::Subscription moved = std::move(a);
    listeners.notify();
    moved = {};
    listeners.notify();
    EXPECT_EQ(heard, "abcacacc");
}

// The callback still uses its captures after ending its own subscription, so the list must keep it
// alive until it returns. One added during a notice waits for the next.
TEST(Listeners, DroppingAndAddingWhileANoticeRuns) {
    Listeners listeners;
    std::string heard;
    Listeners::Subscription self, later, added;
    self = listeners.add([&] {
        heard += 's';
        self.reset();   // itself
        later.reset();  // one not yet told
        added = listeners.add([&] { heard += 'n'; });
    });
    later = listeners.add([&] { heard += 'l'; });
    listeners.notify();
    EXPECT_EQ(heard, "s");
    listeners.notify();
    EXPECT_EQ(heard, "sn");
}

// The reset after the list has gone must do nothing, not reach back into it.
TEST(Listeners, ASubscriptionMayOutliveItsList) {
    auto listeners = std::make_unique<Listeners>();
    int heard = 0;
    auto subscription = listeners->add([&] { ++heard; });
    listeners->notify();
    listeners.reset();
    subscription.reset();
    EXPECT_EQ(heard, 1);
}

}  // namespace
