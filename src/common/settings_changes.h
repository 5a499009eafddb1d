#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace kavrel {

// What a settings screen changed, so that open screens can follow.
enum class SettingsChange {
    InvoiceDefinitions,  // companies, ledger codes, payment plans, unit sets, salespeople, invoice special codes
    StockSpecialCodes,
    FileLocations,
    CashRegisterCode,
    BankCode,
    UnitSet,
    ExemptionTexts,
    SqlConnection,  // sqlbaglan.vyk saved and the program's Logo connection renewed from it
};

// The "settings changed" notification of the running program: settings
// screens raise it after they stored a change, open screens listen. A
// listener stays subscribed while its Subscription lives; it may end its own
// or another subscription, or subscribe, while it is told.
class SettingsChanges {
    struct Listeners;

public:
    using Listener = std::function<void(SettingsChange)>;

    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription() { reset(); }

        // Ends the subscription; the listener is not told again.
        void reset();

    private:
        friend class SettingsChanges;
        Subscription(std::weak_ptr<Listeners> listeners, std::uint64_t id)
            : listeners_(std::move(listeners)), id_(id) {}

        std::weak_ptr<Listeners> listeners_;
        std::uint64_t id_ = 0;
    };

    SettingsChanges();
    ~SettingsChanges();
    SettingsChanges(const SettingsChanges&) = delete;
    SettingsChanges& operator=(const SettingsChanges&) = delete;

    [[nodiscard]] Subscription subscribe(Listener listener);

    // Tells every listener, in the order they subscribed.
    void notify(SettingsChange what);

private:
    std::shared_ptr<Listeners> listeners_;
};

}  // namespace kavrel
