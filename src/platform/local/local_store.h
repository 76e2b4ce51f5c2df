#pragma once

#include "platform/local/stand_in_host.h"
#include "platform/store.h"

namespace quenzel {

/// Sells the products of `design/store.json` for nothing, once the player has confirmed on a sheet that says so.
class LocalStore : public Store, public Tracked {
public:
    /// Throws `BadInput` if the catalogue is malformed.
    explicit LocalStore(StandInHost& host);

    void Initialize(Listener newListener) override;
    bool IsInitialized() const override { return !products.empty(); }
    const std::vector<Product>& Products() const override { return products; }
    void InitiatePurchase(std::string_view productId) override;
    void RestorePurchases(Callback<bool> done) override;

private:
    void Answer(const Product& product, StandInAnswer answer);
    void Refuse(const Product& product, PurchaseFailureReason reason, StandInAnswer answer = StandInAnswer::Fail);
    void Deliver(Product product);

    StandInHost& host;
    const std::vector<Product> catalogue;
    /// The catalogue, once it has "arrived".
    std::vector<Product> products;
    Listener listener;
    Ref<SceneObject> sheet;
};

}  // namespace quenzel
