#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/scene/callback.h"

// The services that the game reports to. None of them fails towards its caller.

namespace quenzel {

using PropertyValue = std::variant<std::string, double, bool>;
using Properties = std::vector<std::pair<std::string, PropertyValue>>;
using TextProperties = std::vector<std::pair<std::string, std::string>>;

/// Learns what players do.
class ProductAnalytics {
public:
    virtual ~ProductAnalytics() = default;

    virtual void Identify(std::string_view userId) = 0;
    virtual void Track(std::string_view event, const Properties& properties) = 0;
};

/// Learns what the players that a campaign brought in are worth.
class Attribution {
public:
    struct Purchase {
        std::string storeKey;
        std::string signature;
        std::string purchaseData;
        std::string price;
        std::string currencyCode;
    };

    virtual ~Attribution() = default;

    virtual void LogEvent(std::string_view event, const TextProperties& values) = 0;
    /// Calls one of the two callbacks on a later frame.
    virtual void ValidateAndTrackPurchase(const Purchase& purchase, Callback<std::string_view> validated,
                                          Callback<std::string_view> failed) = 0;
};

class Social {
public:
    virtual ~Social() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(Action done) = 0;
    /// Reports that the game has come to the front.
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view event, const TextProperties& parameters) = 0;
};

/// The publisher's own count of levels begun and ended.
class PublisherAnalytics {
public:
    virtual ~PublisherAnalytics() = default;

    virtual void OnGameStarted(std::string_view level) = 0;
    virtual void OnGameFinished(bool completed, int score) = 0;
};

}  // namespace quenzel
