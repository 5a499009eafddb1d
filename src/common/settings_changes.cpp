/*
 * Keeps the subscribers in a list that SettingsChanges owns and each Subscription reaches only
 * through a weak pointer, so a subscription that outlives the notifier finds nothing to erase.
 * Subscribing hands out a fresh id, ending a subscription erases that id's entry, and notify calls
 * a snapshot of the entries.
 */
#include "common/settings_changes.h"

#include <algorithm>
#include <vector>

namespace kavrel {

struct SettingsChanges::Listeners {
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Listener> listener;
    };
    std::vector<Entry> entries;
    // Ids start at 1 and only increase, so an id erased by one subscription is never given to
    // another.
    std::uint64_t nextId = 1;

    void remove(std::uint64_t id) {
        std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
    }
    bool has(std::uint64_t id) const {
        return std::any_of(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
    }
};

SettingsChanges::Subscription::Subscription(Subscription&& other) noexcept
    : listeners_(std::move(other.listeners_)), id_(other.id_) {
    // The moved-from subscription forgets the list, so its destructor does not erase the entry it
    // handed over.
    other.listeners_.reset();
}

SettingsChanges::Subscription& SettingsChanges::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        reset();
        listeners_ = std::move(other.listeners_);
        id_ = other.id_;
        other.listeners_.reset();
    }
    return *this;
}

void SettingsChanges::Subscription::reset() {
    if (auto listeners = listeners_.lock()) listeners->remove(id_);
    listeners_.reset();
}

SettingsChanges::SettingsChanges() : listeners_(std::make_shared<Listeners>()) {}

SettingsChanges::~SettingsChanges() = default;

SettingsChanges::Subscription SettingsChanges::subscribe(Listener listener) {
    const std::uint64_t id = listeners_->nextId++;
    listeners_->entries.push_back({id, std::make_shared<Listener>(std::move(listener))});
    return Subscription(listeners_, id);
}

void SettingsChanges::notify(SettingsChange what) {
    // Listeners may come and go while they are told: walk a copy, and skip
    // the ones that ended meanwhile.
    const auto listeners = listeners_;
    // The local shared_ptr keeps the list alive, and the copied entries keep each listener object
    // alive, even if a listener destroys this notifier or erases its own entry while it runs.
    const std::vector<Listeners::Entry> told = listeners->entries;
    for (const auto& entry : told)
        if (listeners->has(entry.id)) (*entry.listener)(what);
}

}  // namespace kavrel
