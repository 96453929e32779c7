/*
 * Listens for game events from construction on and passes them to the analytics client. Events
 * about progress, collecting and runs become design events, whose id `design` joins from fixed
 * words and the event's own fields. A granted purchase becomes a business event instead, with its
 * product looked up in the table and its price in hundredths. Starting the client is a step of its
 * own, `init`, which needs the device and the build settings.
 */
#include "services/analytics/ga.hpp"

#include "core/events/analytics_events.hpp"
#include "core/events/purchase_events.hpp"
#include "core/log.hpp"
#include "services/purchases/iap.hpp"

#include <fmt/ranges.h>

#include <charconv>
#include <cmath>

namespace tombrelle {

namespace {

constexpr AnalyticsSwitches switches{.submitSystemInfo = true,
                                     .submitUnhandledErrors = true,
                                     .submitMemoryWarnings = true,
                                     .submitAverageFps = false,
                                     .submitCriticalFps = true,
                                     .submitWhileRoaming = false,
                                     .batchRequests = true,
                                     .archiveEvents = true};

// The simulator is asked about first, so its sessions are filed under "dev" whatever platform it
// imitates. Android builds go by version code, others by app version.
std::string buildName(const Device& device) {
    if (device.isSimulator)
        return "dev";
    return device.isAndroid() ? std::to_string(device.androidVersionCode) : device.appVersion;
}

// Accepts a text only if all of it is a number. "0.99" gives 0.99, while "0,99" stops at the comma
// and "$0.99" at the first sign, so both give nothing, as does an empty text.
std::optional<double> numberIn(std::string_view text) {
    double number = 0;
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && stop == text.end() ? std::optional(number) : std::nullopt;
}

} // namespace

GA::GA(EventLoop& loop, AnalyticsClient& client, std::vector<Product> products)
    : client(client), products(std::move(products)), scope(loop) {
    hearProgress();
    hearCollecting();
    hearRuns();
    // Bound to the grant of a purchase, so one that is paid for but not yet granted is not
    // reported here.
    scope.listen(eventTypeIapGranted, [this](const IapBought& purchase) { iapPurchase(purchase); });
}

void GA::init(const Device& device, const BuildSettings& settings) {
    client.start(switches, {.game_key = settings.GAMEANALYTICS_KEY,
                            .secret_key = settings.GAMEANALYTICS_SECRETKEY,
                            .build_name = buildName(device)});
}

template <typename... Parts>
void GA::design(const Parts&... parts) {
    // With the parts "PowerUps:Unlocked", "magnet" and 3 the id is "PowerUps:Unlocked:magnet:3".
    // The tuple only refers to the parts, which live until the call returns.
    client.addDesignEvent(fmt::format("{}", fmt::join(std::tie(parts...), ":")), std::nullopt);
}

void GA::hearProgress() {
    scope.listen(eventTypeGAChallengeComplete,
                 [this](const GAChallenge& event) { design("Challenges:Completed", event.challenge_number); });
    scope.listen(eventTypeGAChallengeSkipped,
                 [this](const GAChallenge& event) { design("Challenges:Skipped", event.challenge_number); });
    scope.listen(eventTypeGAAchievementComplete,
                 [this](const GAAchievementComplete& event) { design("Achievements:Completed", event.id); });
    scope.listen(eventTypeGADailyRewardGranted,
                 [this](const GADailyRewardGranted& event) { design("DailyReward:day", event.day); });
    scope.listen(eventTypeGAProgress, [this](const GAProgress& event) { design("Progress", event.progress); });
}

void GA::hearCollecting() {
    scope.listen(eventTypeGACharacterUnlocked, [this](const GACharacterUnlocked& event) {
        design("Characters:Unlocked", event.unlocked_characters_number);
    });
    scope.listen(eventTypeGACharacterUnlockedByLike,
                 [this](const GACharacterUnlockedByLike& event) { design("Characters:Like", event.url); });
    scope.listen(eventTypeGASecretCharacterUnlocked,
                 [this](const GASecretCharacterUnlocked& event) { design("Characters:Secrets", event.index); });
    scope.listen(eventTypeGAPowerupUnlocked,
                 [this](const GAPowerupUnlocked& event) { design("PowerUps:Unlocked", event.powerup, event.level); });
    scope.listen(eventTypeGAVideoRewardWatched, [this](const GAVideoRewardWatched& event) {
        design("VideoForReward", event.reward, event.placement);
    });
}

void GA::hearRuns() {
    scope.listen(eventTypeGAReviveUsed, [this](const GAReviveUsed& event) { design("Revive", event.option); });
    // Falls under the same "VideoForReward" heading as the videos in hearCollecting, with a fixed
    // word in place of the reward.
    scope.listen(eventTypeGAReviveVideo, [this] { design("VideoForReward:Revive"); });
    scope.listen(eventTypeGAShareEvent, [this](const GAShareEvent& event) { design("Shared", event.service); });
    scope.listen(eventTypeGAGameOver, [this](const GAGameOver& event) { design("Run", event.score); });
    scope.listen(eventTypeGAHighscoreAfterRun, [this](const GAHighscoreAfterRun& event) {
        const std::string afterRuns = fmt::format("HighscoreAfterRuns:{}", event.total_runs);
        // The score goes out twice: as the value of one event and as part of the id of another. A
        // highscore of "340" after 12 runs gives "HighscoreAfterRuns:12" with the value 340, then
        // "HighscoreAfterRuns:12:340" with none. A score that is not a plain number leaves the
        // first without a value.
        client.addDesignEvent(afterRuns, numberIn(event.highscore));
        design(afterRuns, event.highscore);
    });
}

// Once for each purchase paid out. A restored double value may have been counted on another phone when it was paid
// for, but a pack comes to a grant only once: a store brings back only a pack that was never paid out, such as one
// whose grant found no room on the disk, and the purchase ledger closes any other.
void GA::iapPurchase(const IapBought& purchase) {
    if (purchase.restored && !Iap::isAndroidConsumable(purchase.type))
        return;
    auto product = std::ranges::find(products, purchase.type, &Product::type);
    // The table may hold the type with a prefix: "pack" is looked for as it stands, then as
    // "iap.pack".
    if (product == products.end())
        product = std::ranges::find(products, "iap." + purchase.type, &Product::type);
    const std::optional<double> price = numberIn(purchase.price);
    // Both are needed for a report. If either is missing, the purchase is logged and left out
    // rather than sent with a made-up code or amount.
    if (product == products.end() || !price) {
        log::warn("a purchase of {} for {} cannot be reported", purchase.type, purchase.price);
        return;
    }
    // Rounded, not cut off: 4.35 * 100 comes out just below 435 in a double, and cutting would
    // report 434.
    client.addBusinessEvent("iap:" + product->code, std::llround(*price * 100), purchase.currency);
}

} // namespace tombrelle
