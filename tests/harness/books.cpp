#include "harness/books.hpp"

#include "core/properties/products.hpp"

#include <fmt/format.h>

namespace tombrelle::test {

namespace {

// The books of every flow: the power-ups, the characters, the challenges, the runs, the gifts and the days.
constexpr std::array progressKeys{"powerupsUnlockedData",
                                  "charactersTable",
                                  "lastCompletedChallengeIndex",
                                  "currentChallengeRuns",
                                  "challengesSkipped",
                                  "timesPlayed",
                                  "bestScore",
                                  "freeGiftIndex",
                                  "lastTimeDailyRewardGranted"};

int starsOf(const std::string& product) {
    for (const properties::StarPack& pack : properties::starPacks)
        if (product.ends_with(fmt::format(".{}", pack.code)))
            return pack.stars;
    return 0;
}

// Those that the store charged and `before` did not know of.
int starsChargedSince(const Books& before, const Books& settled) {
    int stars = 0;
    for (const auto& [transaction, product] : settled.charged)
        if (!before.charged.contains(transaction))
            stars += starsOf(product);
    return stars;
}

bool isChargedSince(const Books& before, const Books& settled, std::string_view code) {
    return std::ranges::any_of(settled.charged, [&](const auto& entry) {
        return !before.charged.contains(entry.first) && entry.second.ends_with(code);
    });
}

} // namespace

Books booksOf(const nlohmann::json& profile, const nlohmann::json& store) {
    Books books;
    books.stars = profile.value("currencyCounter", 0);
    books.progress = nlohmann::json::object();
    for (const char* key : progressKeys)
        books.progress[key] = profile.contains(key) ? profile[key] : nullptr;
    // Only how many days were granted: the calendar itself is drawn when a reward is due, and anew when it runs out.
    int granted = 0;
    if (const auto days = profile.find("dailyRewards"); days != profile.end() && days->is_array())
        for (const nlohmann::json& day : *days)
            granted += day.value("granted", false) ? 1 : 0;
    books.progress["dailyRewardsGranted"] = granted;
    books.doubleStars = profile.value("doubleStars", false);
    books.adsDisabled = profile.value("adsDisabled", false);
    if (store.is_object()) {
        for (const nlohmann::json& purchase : store.value("charged", nlohmann::json::array()))
            books.charged[purchase.at("identifier")] = purchase.at("productIdentifier");
        books.openAtStore = static_cast<int>(store.value("open", nlohmann::json::array()).size());
    }
    return books;
}

std::string describe(const Books& books) {
    nlohmann::json charged = books.charged;
    return fmt::format("{} stars, double value {}, no ads {}, charged {}, open at the store {}, {}", books.stars,
                       books.doubleStars, books.adsDisabled, charged.dump(), books.openAtStore, books.progress.dump());
}

std::optional<std::string> imbalance(Ledger ledger, const Books& before, const Books& after, const Books& settled,
                                     bool isEarned) {
    if (ledger == Ledger::store) {
        const int expected = before.stars + starsChargedSince(before, settled);
        if (settled.stars != expected)
            return fmt::format("{} stars where the store's charges make {}", settled.stars, expected);
        if (settled.openAtStore > 0)
            return fmt::format("{} purchases are still open at the store", settled.openAtStore);
        if (isChargedSince(before, settled, properties::doubleValueCode) && !settled.doubleStars)
            return "the double value was charged but is not owned";
        if (settled.charged.size() > before.charged.size() && !settled.adsDisabled)
            return "a purchase was charged but the ads are still on";
        if (settled.progress != before.progress)
            return "a purchase moved other books";
        // What the store charged is owed whatever the moment; a purchase that it could not charge, which the player is
        // told of, and a restore that a death or a fault cut short may leave all as it was, since the store still
        // keeps what it restores.
        const bool asAfter = settled.doubleStars == after.doubleStars && settled.adsDisabled == after.adsDisabled;
        const bool asBefore = settled.doubleStars == before.doubleStars && settled.adsDisabled == before.adsDisabled;
        const bool charged = settled.charged.size() > before.charged.size();
        if (!asAfter && (charged || !asBefore))
            return "what the player owns is neither as before nor as after";
        return std::nullopt;
    }

    const auto sameBooks = [&](const Books& other) {
        return settled.progress == other.progress && settled.doubleStars == other.doubleStars &&
               settled.adsDisabled == other.adsDisabled;
    };
    if (sameBooks(after) && settled.stars == after.stars)
        return std::nullopt;
    if (isEarned)
        return sameBooks(after) ? fmt::format("{} stars where the flow gives {}", settled.stars, after.stars)
                                : "what was earned is lost";
    if (sameBooks(before)) {
        const bool starsFit = ledger == Ledger::run ? settled.stars >= before.stars && settled.stars <= after.stars
                                                    : settled.stars == before.stars;
        if (starsFit)
            return std::nullopt;
    }
    return "the books are neither all as before nor all as after";
}

} // namespace tombrelle::test
