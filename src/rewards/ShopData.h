#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rw {

// One offer of the shop. Only the free gift with its cooldown and the reward-button gift pay anything.
struct ShopData {
    enum class ProductType : int32_t { Gems = 0, Package = 1 };
    enum class CostType : int32_t { Currency = 0, Free = 1, FreeWithCountdown = 2, Ad = 3 };

    ProductType productType = ProductType::Gems;
    CostType costType = CostType::FreeWithCountdown;
    std::string image;
    float value = 0;  // gems paid
    double cost = 0;
    std::string productName;  // string key in the "Popups" table
    std::string description;  // string key in the "Popups" table
    float countdownTime = 0;  // seconds

    // The offers of assets/data/shop.json in file order; nothing when a fault was logged.
    static std::optional<std::vector<ShopData>> LoadAll(const std::filesystem::path& file);
};

}  // namespace rw
