#pragma once

#include <string>

namespace game {

/// What the store asks for a product.
struct S_SHOP_PRICE {
    std::string localizedPrice{};
    std::string currencyName{};
    /// The product id.
    std::string key{};
    float price = 0.0f;
};

/// A completed purchase, as the store reports it for analytics.
struct S_PAYMENT {
    S_PAYMENT() = default;
    explicit S_PAYMENT(std::string product) : productId(std::move(product)) {}

    std::string userId;
    std::string receipt;
    std::string productId;
    std::string purchaseToken;
};

/// The store and the platform under the names that analytics knows them by.
struct S_TRACKING_PLATFORM {
    std::string paymentSystem{};
    std::string platformTag{};
};

} // namespace game
