/*
 * Carries the id, package name, link and reward of one promoted game, with no checks on any of
 * them. ReadCrossPromo fills one from each readable entry of a reply, and GameUtil receives the
 * list.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"

namespace slots {

// Another game that this one promotes, and the coins that trying it is worth.
class CrossPromoGame : public engine::Object {
public:
    // All three texts have the same type, so swapped arguments still compile; keep the order id,
    // package, link.
    CrossPromoGame(std::string promoID, std::string packageName, std::string url,
                   int64_t coinsReward)
        : promoID_(std::move(promoID)),
          packageName_(std::move(packageName)),
          url_(std::move(url)),
          coinsReward_(coinsReward) {}

    const std::string& getPromoID() const { return promoID_; }
    void setPromoID(std::string id) { promoID_ = std::move(id); }
    const std::string& getPackageName() const { return packageName_; }
    void setPackageName(std::string name) { packageName_ = std::move(name); }
    const std::string& getURL() const { return url_; }
    void setURL(std::string url) { url_ = std::move(url); }
    int64_t getCoinsReward() const { return coinsReward_; }
    void setCoinsReward(int64_t coins) { coinsReward_ = coins; }

private:
    std::string promoID_;
    std::string packageName_;
    std::string url_;
    int64_t coinsReward_;
};

}  // namespace slots
