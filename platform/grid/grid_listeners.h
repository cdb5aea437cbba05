#pragma once

#include <functional>
#include <list>
#include <memory>

namespace platform::grid {

// Callbacks told in the order they were added, each until its Subscription is dropped.
// Either may outlive the other, and a callback may drop subscriptions, its own too, while
// it runs. A plain call per notice: a list of rows notifies once for every cell it writes.
class Listeners {
    struct Entry {
        std::function<void()> callback;
        bool live = true;
    };
    struct State {
        std::list<Entry> entries;
        int notifying = 0;
        bool dropped = false;
    };

public:
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept = default;
        Subscription& operator=(Subscription&& other) noexcept;
        ~Subscription() { reset(); }
        void reset();

    private:
        friend class Listeners;
        Subscription(const std::shared_ptr<State>& state, std::list<Entry>::iterator entry)
            : state_(state), entry_(entry) {}

        std::weak_ptr<State> state_;
        std::list<Entry>::iterator entry_;
    };

    Listeners() : state_(std::make_shared<State>()) {}
    Listeners(const Listeners&) = delete;
    Listeners& operator=(const Listeners&) = delete;

    [[nodiscard]] Subscription add(std::function<void()> callback);
    // Callbacks added meanwhile hear only of the next notice.
    void notify() {
        if (!state_->entries.empty()) notifyAll(*state_);
    }

private:
    static void notifyAll(State& s);

    std::shared_ptr<State> state_;
};

}  // namespace platform::grid
