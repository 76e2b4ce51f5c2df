/*
 * Plays a shop from a catalogue file: it reads the products at construction, but lists them only
 * once `Initialize` has had its reply. A purchase goes from `InitiatePurchase`, through the sheet
 * or a scripted answer, to `Answer`, which ends in `Refuse` or `Deliver`. The listener hears of
 * every outcome through `StandInHost::Reply`, hence on a later frame and not from inside the call.
 * `Settings` holds the transaction count and which lasting products are owned, and
 * `RestorePurchases` reads the latter.
 */
#include "platform/local/local_store.h"

#include "engine/resources/settings.h"
#include "platform/local/stand_in_views.h"
#include "platform/settings_file.h"

namespace quenzel {
namespace {

constexpr std::string_view TransactionCountKey = "LocalStore.Transactions";

std::string OwnedKey(const Product& product) {
    return "LocalStore.Owned." + product.id;
}

Payout ReadPayout(const Json& record) {
    Payout payout;
    payout.type = Required<PayoutType>(record, "type");
    payout.subtype = Required<std::string>(record, "subtype");
    payout.quantity = Required<double>(record, "quantity");
    // The payout's data is optional and may have any shape, so it is kept as JSON text.
    if (HasMember(record, "data")) payout.data = WriteJson(record["data"]);
    return payout;
}

Product ReadProduct(const Json& record) {
    Product product;
    // Read outside the `try`, since the message below needs the id to name the product at fault.
    product.id = Required<std::string>(record, "id");
    try {
        product.storeId = Required<std::string>(record, "storeId");
        product.type = Required<ProductType>(record, "type");
        product.title = Required<std::string>(record, "title");
        product.description = Required<std::string>(record, "description");
        product.price = Required<double>(record, "price");
        for (const Json& payout : Required<Json::array_t>(record, "payouts")) {
            product.payouts.push_back(ReadPayout(payout));
        }
    } catch (const BadInput& error) {
        throw BadInput("product {}: {}", product.id, error.what());
    }
    return product;
}

std::vector<Product> ReadCatalogue(const Json& file) {
    std::vector<Product> catalogue;
    for (const Json& record : Required<Json::array_t>(file, "products")) {
        Product product = ReadProduct(record);
        // Ids must be unique, because purchases are looked up and ownership is stored by them.
        if (std::ranges::count(catalogue, product.id, &Product::id) > 0) {
            throw BadInput("product {} is listed twice", product.id);
        }
        product.currencyCode = Required<std::string>(file, "currencyCode");
        // With the sign "$", a price of 4.5 becomes "$4.50".
        product.priceText = fmt::format("{}{:.2f}", Required<std::string>(file, "currencySign"), product.price);
        catalogue.push_back(std::move(product));
    }
    return catalogue;
}

}  // namespace

LocalStore::LocalStore(StandInHost& host)
    : host(host), catalogue(ReadSettingsFile("design/store.json", ReadCatalogue)) {}

void LocalStore::Initialize(Listener newListener) {
    listener = std::move(newListener);
    const StandInAnswer answer = host.TakeAnswer(StandInRequest::StoreStart);
    const auto finish = [this, answer] {
        if (IsFailure(answer)) return listener.initializationFailed(StoreFailureReason::StoreUnreachable);
        // An empty catalogue has to be a failure: `IsInitialized` goes by whether `products` has
        // entries, so it could not become true.
        if (catalogue.empty()) return listener.initializationFailed(StoreFailureReason::NoProducts);
        products = catalogue;
    };
    host.Reply(answer, {*this, finish});
}

void LocalStore::InitiatePurchase(std::string_view productId) {
    const Product* product = FindProduct(productId);
    if (!product) {
        Product unlisted;
        // The listener expects a product, so an unknown id is wrapped in one that has nothing else
        // filled in.
        unlisted.id = unlisted.storeId = productId;
        return Refuse(unlisted,
                      IsInitialized() ? PurchaseFailureReason::UnknownProduct : PurchaseFailureReason::StoreNotReady);
    }
    if (sheet) return Refuse(*product, PurchaseFailureReason::AnotherPurchaseOpen);

    const StandInAnswer answer = host.TakeAnswer(StandInRequest::Purchase);
    // Scripted answers and a missing connection skip the sheet; just `Usual` asks the player.
    if (answer != StandInAnswer::Usual) return Answer(*product, answer);

    // The product is copied, since the decision comes long after this call has returned.
    const auto decide = [this, chosen = *product](bool confirmed) {
        // The reference is cleared before the sheet is destroyed, so a second tap on either button
        // finds none and cannot buy twice.
        if (!sheet) return;
        std::exchange(sheet, nullptr)->Destroy();
        Answer(chosen, confirmed ? StandInAnswer::Succeed : StandInAnswer::Cancel);
    };
    sheet = BuildPurchaseSheet(host.Object(), *product, {*this, decide});
}

void LocalStore::RestorePurchases(Callback<bool> done) {
    const StandInAnswer answer = host.TakeAnswer(StandInRequest::Restore);
    const auto finish = [this, answer, done] {
        // Checked when the reply is due, so a store that became ready in the meantime can still
        // restore.
        if (IsFailure(answer) || !IsInitialized()) return done(false);
        for (const Product& product : catalogue) {
            // Just non-consumables have this key. Each is delivered like a new purchase, with a
            // new transaction number, and `done` follows after the last one.
            if (Settings::Get().Has(OwnedKey(product))) Deliver(product);
        }
        done(true);
    };
    host.Reply(answer, {*this, finish});
}

void LocalStore::Answer(const Product& product, StandInAnswer answer) {
    switch (answer) {
        case StandInAnswer::Fail: return Refuse(product, PurchaseFailureReason::Declined);
        case StandInAnswer::Cancel: return Refuse(product, PurchaseFailureReason::Cancelled);
        // Passing the answer on lets the listener hear of the failure while the device counts as
        // offline.
        case StandInAnswer::Offline: return Refuse(product, PurchaseFailureReason::Unknown, answer);
        // `Succeed` and `CloseFirst` both deliver. `Stall` comes here too, but `Reply` then drops
        // the action.
        default: return host.Reply(answer, {*this, [this, product] { Deliver(product); }});
    }
}

void LocalStore::Refuse(const Product& product, PurchaseFailureReason reason, StandInAnswer answer) {
    host.Reply(answer, {*this, [this, product, reason] { listener.purchaseFailed(product, reason); }});
}

// Takes a copy, because the transaction id and receipt belong to this purchase and not to the
// catalogue.
void LocalStore::Deliver(Product product) {
    Settings& settings = Settings::Get();
    // Counts up across purchases so that order ids differ: after 7 comes "local-8". At the largest
    // integer it stays there instead of overflowing.
    const int number = SaturatingAdd(settings.GetInt(TransactionCountKey), 1);
    settings.SetInt(TransactionCountKey, number);
    if (product.type == ProductType::NonConsumable) settings.SetInt(OwnedKey(product), 1);

    product.transactionId = fmt::format("local-{}", number);
    const Json purchase = {{"productId", product.storeId}, {"orderId", product.transactionId}};
    // The purchase is JSON text inside the receipt's own JSON, so a reader has to parse twice.
    product.receipt = WriteJson({{"json", WriteJson(purchase)}, {"signature", "local"}});
    listener.purchased(product);
}

}  // namespace quenzel
