/*
 * Keeps a list of callbacks that can be changed while it is being called. Each Subscription holds
 * a weak reference to the shared state and an iterator to its entry, which a std::list keeps valid
 * as other entries come and go.
 */
#include "platform/grid/grid_listeners.h"

#include <iterator>

namespace platform::grid {

Listeners::Subscription& Listeners::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        reset();
        state_ = std::move(other.state_);
        entry_ = other.entry_;
    }
    return *this;
}

void Listeners::Subscription::reset() {
    // If the Listeners object is gone, so is the entry, and the iterator must not be touched.
    if (auto state = state_.lock()) {
        // While a notice runs, entries only die; they go once it is over.
        if (state->notifying > 0) {
            entry_->live = false;
            state->dropped = true;
        } else {
            state->entries.erase(entry_);
        }
    }
    state_.reset();
}

Listeners::Subscription Listeners::add(std::function<void()> callback) {
    state_->entries.push_back({std::move(callback)});
    return {state_, std::prev(state_->entries.end())};
}

void Listeners::notifyAll(State& s) {
    ++s.notifying;
    // Fixed before the first call, so entries appended by callbacks are not reached. It needs a
    // non-empty list, which notify() checks.
    const auto last = std::prev(s.entries.end());
    for (auto it = s.entries.begin();; ++it) {
        if (it->live) it->callback();
        if (it == last) break;
    }
    // Only the outermost of nested notices erases, since outer loops may still stand on a dead
    // entry.
    if (--s.notifying == 0 && s.dropped) {
        s.entries.remove_if([](const Entry& e) { return !e.live; });
        s.dropped = false;
    }
}

}  // namespace platform::grid
