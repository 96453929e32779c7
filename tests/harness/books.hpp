// A player's books as a relaunch finds them: the balance, the progress that a flow may move, and what the store
// charged, so that a test can tell whether something was lost or paid twice.
#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>

namespace tombrelle::test {

struct Books {
    int stars = 0;
    nlohmann::json progress; // everything but the balance that a flow may move, by profile key
    bool doubleStars = false;
    bool adsDisabled = false;
    std::map<std::string, std::string> charged; // product by transaction, of every purchase the store charged
    int openAtStore = 0;

    friend bool operator==(const Books&, const Books&) = default;
};

// From the profile's values and the test store's file (null when there is none).
Books booksOf(const nlohmann::json& profile, const nlohmann::json& store);

std::string describe(const Books& books);

// How a flow may leave the books.
enum class Ledger {
    store,  // the balance follows what the store charged, each purchase once
    earned, // all as before, or all as after
    run,    // the same, but the run's stars may be counted as far as they were picked up
};

// What does not balance, if anything. `before` and `after` are the books of the flow not begun and played to rest;
// once the moment of earning has passed, only `after` will do.
std::optional<std::string> imbalance(Ledger ledger, const Books& before, const Books& after, const Books& settled,
                                     bool isEarned);

} // namespace tombrelle::test
