#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/enum.h"
#include "engine/scene/callback.h"

namespace quenzel {

QUENZEL_ENUM(ProductType, Consumable, NonConsumable, Subscription);
QUENZEL_ENUM(PayoutType, Other, Currency, Item, Resource);
/// `Unknown` stands for whatever the store has no better word for, a lost connection included.
QUENZEL_ENUM(PurchaseFailureReason, Unknown, Cancelled, Declined, StoreNotReady, UnknownProduct, AnotherPurchaseOpen);
QUENZEL_ENUM(StoreFailureReason, StoreUnreachable, NoProducts);

/// One thing that a product gives. The store only carries it; what it means is up to the game.
struct Payout {
    PayoutType type = PayoutType::Other;
    std::string subtype;
    double quantity = 0;
    std::string data;
};

struct Product {
    std::string id;
    /// The id under which this particular store lists it.
    std::string storeId;
    ProductType type = ProductType::Consumable;
    std::string title;
    std::string description;
    /// As the player reads it: "$2.99".
    std::string priceText;
    double price = 0;
    std::string currencyCode;
    std::vector<Payout> payouts;

    // Filled in only in the report of a purchase.
    std::string transactionId;
    std::string receipt;
};

/// The shop that takes real money. Every answer comes on a later frame.
class Store {
public:
    struct Listener {
        Callback<const Product&> purchased;
        Callback<const Product&, PurchaseFailureReason> purchaseFailed;
        Callback<StoreFailureReason> initializationFailed;
    };

    virtual ~Store() = default;

    virtual void Initialize(Listener listener) = 0;
    /// Whether the catalogue has arrived. Until then there are no products.
    virtual bool IsInitialized() const = 0;
    virtual const std::vector<Product>& Products() const = 0;
    virtual void InitiatePurchase(std::string_view productId) = 0;
    /// Reports each non-consumable that the player owns as purchased again, then whether that worked.
    virtual void RestorePurchases(Callback<bool> done) = 0;

    /// Null for an id that the catalogue lacks.
    const Product* FindProduct(std::string_view productId) const {
        for (const Product& product : Products()) {
            if (product.id == productId) return &product;
        }
        return nullptr;
    }
};

}  // namespace quenzel
