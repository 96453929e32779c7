#include "host/services/store_stand_in.hpp"

#include "core/log.hpp"
#include "core/properties/products.hpp"
#include "host/services/store_quotes.hpp"

#include <nlohmann/json.hpp>

namespace tombrelle {

namespace {

constexpr auto storeService = "store";
constexpr int buyButton = 1;

// The sheet's own answer when a failure was ordered: no button has this number.
constexpr int failedAnswer = -1;

// Google Play's codes for a failure and for an item that the player owns already.
constexpr int googleError = 6;
constexpr int googleItemAlreadyOwned = 7;

// A series is named by a number of this many digits at most.
constexpr int seriesNames = 999'999;

// Far more than any test buys, and far from the end of the counter's type.
constexpr int maximumTransactions = 1'000'000'000;

const char* nameOf(TransactionState state) {
    constexpr std::array names{"purchased", "restored", "cancelled", "failed", "consumed"};
    return names.at(static_cast<std::size_t>(state));
}

std::optional<TransactionState> stateNamed(std::string_view name) {
    for (const TransactionState state : {TransactionState::purchased, TransactionState::restored})
        if (name == nameOf(state))
            return state;
    return std::nullopt;
}

// The code after the last point of a store id, such as "gold1".
std::string_view codeOf(std::string_view identifier) {
    const std::size_t point = identifier.rfind('.');
    return point == std::string_view::npos ? identifier : identifier.substr(point + 1);
}

nlohmann::json describe(const StoreTransaction& transaction) {
    nlohmann::json fields{{"state", nameOf(transaction.state)},
                          {"productIdentifier", transaction.productIdentifier},
                          {"identifier", transaction.identifier}};
    if (transaction.state == TransactionState::failed)
        fields.update({{"errorType", transaction.errorType}, {"errorString", transaction.errorString}});
    return fields;
}

} // namespace

StoreStandIn::StoreStandIn(const StandInContext& context)
    : context(context), file(context.folders.documents / "store.json"), scope(context.overlay) {
    load();
}

AvailableStores StoreStandIn::availableStores() const {
    return {.google = isGooglePlay(), .apple = context.device.targetStore == TargetStore::apple};
}

// Like a real store, it hands over at each launch what the game did not finish the last time.
void StoreStandIn::init(Listener newListener) {
    context.log.record(storeService, "init", {{"open", open.size()}});
    listener = std::move(newListener);
    for (const StoreTransaction& transaction : open)
        deliverLater(transaction);
}

// The one product that is not used up: the double value.
bool StoreStandIn::staysOwned(const std::string& identifier) const {
    return isGooglePlay() || codeOf(identifier) == properties::doubleValueCode;
}

std::optional<std::string> StoreStandIn::priceOf(const std::string& identifier) const {
    const std::string_view code = codeOf(identifier);
    std::optional<std::size_t> product;
    for (std::size_t pack = 0; pack < properties::starPacks.size(); ++pack)
        if (properties::starPacks.at(pack).code == code)
            product = pack;
    if (code == properties::doubleValueCode)
        product = properties::starPacks.size();
    if (!product)
        return std::nullopt;
    return quotedPrice(context.device.country, *product);
}

void StoreStandIn::loadProducts(const std::vector<std::string>& identifiers,
                                std::function<void(const std::vector<StoreProduct>&)> onAnswer) {
    context.log.record(storeService, "loadProducts", {{"identifiers", identifiers}});
    std::vector<StoreProduct> products;
    for (const std::string& identifier : identifiers)
        if (const std::optional<std::string> price = priceOf(identifier))
            products.push_back({.productIdentifier = identifier, .localizedPrice = *price});
    scope.after(StandInContext::answerTime,
                [products = std::move(products), onAnswer = std::move(onAnswer)] { onAnswer(products); });
}

void StoreStandIn::purchase(const std::string& identifier) {
    context.log.record(storeService, "purchase", {{"productIdentifier", identifier}});
    std::optional<PurchaseOutcome> order = take(context.outcomes.purchase);
    // Apple and Amazon never hold a pack as owned, and sell it again.
    if (order == PurchaseOutcome::owned && !staysOwned(identifier))
        order.reset();
    if (owned.contains(identifier))
        order = PurchaseOutcome::owned;
    const std::optional<std::string> price = priceOf(identifier);
    if (!price) {
        settle(identifier, PurchaseOutcome::failed);
        return;
    }
    if (order == PurchaseOutcome::owned)
        settle(identifier, PurchaseOutcome::owned);
    else
        scope.after(StandInContext::answerTime,
                    [this, identifier, price = *price, order] { confirm(identifier, price, order); });
}

void StoreStandIn::confirm(const std::string& identifier, const std::string& price,
                           std::optional<PurchaseOutcome> order) {
    Dialog sheet{.title = "Confirm your purchase",
                 .text = fmt::format("{}\n{}\n\nThis is a test store: no money is taken.", identifier, price),
                 .buttons = {"Buy", "Cancel"}};
    sheet.onAnswer = scope.guard([this, identifier](int button) {
        const PurchaseOutcome outcome = button == buyButton      ? PurchaseOutcome::purchased
                                        : button == failedAnswer ? PurchaseOutcome::failed
                                                                 : PurchaseOutcome::cancelled;
        settle(identifier, outcome);
    });
    if (order) {
        const int answer = order == PurchaseOutcome::purchased ? buyButton
                           : order == PurchaseOutcome::failed  ? failedAnswer
                                                               : Dialog::dismissed;
        sheet.timeout = {StandInContext::orderedDialogTime, answer};
    }
    context.dialogs.show(std::move(sheet));
}

// A purchase is on disk before the game hears of it, so that a game that dies meanwhile gets it at its next launch.
// What cannot be put on record is not charged.
void StoreStandIn::settle(const std::string& identifier, PurchaseOutcome outcome) {
    StoreTransaction transaction{.productIdentifier = identifier};
    std::string failure = "The test store was told to fail";
    if (outcome == PurchaseOutcome::purchased) {
        transaction.identifier = newIdentifier();
        transaction.state = TransactionState::purchased;
        open.push_back(transaction);
        charged.push_back(transaction);
        const bool ownedBefore = owned.contains(identifier);
        if (staysOwned(identifier))
            owned.insert(identifier);
        if (!save()) {
            open.pop_back();
            charged.pop_back();
            if (!ownedBefore)
                owned.erase(identifier);
            outcome = PurchaseOutcome::failed;
            failure = "The test store cannot keep its file";
        }
    }
    switch (outcome) {
    case PurchaseOutcome::purchased: break;
    case PurchaseOutcome::cancelled:
        transaction.identifier = newIdentifier();
        transaction.state = TransactionState::cancelled;
        break;
    case PurchaseOutcome::failed:
        if (transaction.identifier.empty())
            transaction.identifier = newIdentifier();
        transaction.state = TransactionState::failed;
        transaction.errorType = isGooglePlay() ? googleError : 0;
        transaction.errorString = std::move(failure);
        break;
    case PurchaseOutcome::owned:
        if (isGooglePlay()) {
            transaction.identifier = newIdentifier();
            transaction.state = TransactionState::failed;
            transaction.errorType = googleItemAlreadyOwned;
            transaction.errorString = "Item already owned";
        } else {
            // Apple and Amazon give a product that the player owns again, for nothing.
            transaction.identifier = identifierOfOwned(identifier);
            transaction.state = TransactionState::restored;
        }
        break;
    }
    deliverLater(std::move(transaction));
}

void StoreStandIn::deliverLater(StoreTransaction transaction) {
    scope.after(StandInContext::answerTime, [this, transaction = std::move(transaction)] {
        context.log.record(storeService, "transaction", describe(transaction));
        callIfSet(listener, transaction);
    });
}

void StoreStandIn::finishTransaction(const StoreTransaction& transaction) {
    context.log.record(storeService, "finishTransaction", describe(transaction));
    if (std::erase_if(open, [&](const StoreTransaction& kept) { return kept.identifier == transaction.identifier; }))
        save();
}

void StoreStandIn::consumePurchase(const std::string& identifier) {
    context.log.record(storeService, "consumePurchase", {{"productIdentifier", identifier}});
    if (!isGooglePlay())
        return;
    std::erase_if(open, [&](const StoreTransaction& kept) { return kept.productIdentifier == identifier; });
    owned.erase(identifier);
    save();
    deliverLater({.state = TransactionState::consumed, .productIdentifier = identifier, .identifier = newIdentifier()});
}

// Only what the player still owns comes back: a consumed pack is gone.
void StoreStandIn::restore() {
    context.log.record(storeService, "restore", {{"owned", owned}});
    const TransactionState state = isGooglePlay() ? TransactionState::purchased : TransactionState::restored;
    for (const std::string& identifier : owned)
        deliverLater({.state = state, .productIdentifier = identifier, .identifier = identifierOfOwned(identifier)});
}

// The id of the purchase that made the product the player's, as the stores give it back; a product owned by order
// has none, and gets one of its own.
std::string StoreStandIn::identifierOfOwned(const std::string& identifier) {
    const auto charge =
        std::ranges::find(charged.rbegin(), charged.rend(), identifier, &StoreTransaction::productIdentifier);
    return charge == charged.rend() ? newIdentifier() : charge->identifier;
}

// Skips what the file already names, which a hand-made file may hold.
std::string StoreStandIn::newIdentifier() {
    const auto isTaken = [this](const std::string& candidate) {
        const auto named = [&](const StoreTransaction& transaction) { return transaction.identifier == candidate; };
        return std::ranges::any_of(open, named) || std::ranges::any_of(charged, named);
    };
    std::string identifier;
    do
        identifier = fmt::format("test-{}-{}", series, ++transactionsMade);
    while (isTaken(identifier));
    save();
    return identifier;
}

// A file that cannot be read is never written over: it is kept aside with its bytes, or, where not even that can be
// done, left as it is while the store charges nothing.
void StoreStandIn::load() {
    std::string bytes;
    try {
        bytes = context.disk.readWhole(file);
    } catch (const std::system_error& error) {
        if (error.code() != std::errc::no_such_file_or_directory) {
            canKeepFile = false;
            log::error("{} cannot be read ({}); the test store leaves it as it is and charges nothing", file.string(),
                       error.what());
        }
    }
    if (!bytes.empty() || std::filesystem::exists(file)) {
        try {
            read(bytes);
        } catch (const std::exception& fault) {
            if (canKeepFile)
                keepAside(bytes, fault.what());
        }
    }
    if (series.empty())
        series = std::to_string(context.overlay.random.between(0, seriesNames));
}

void StoreStandIn::read(const std::string& text) {
    const nlohmann::json root = nlohmann::json::parse(text);
    const auto transactionsIn = [](const nlohmann::json& entries, bool keepsState) {
        std::vector<StoreTransaction> transactions;
        for (const nlohmann::json& entry : entries) {
            const std::optional<TransactionState> state =
                keepsState ? stateNamed(entry.at("state").get<std::string>()) : TransactionState::purchased;
            if (state)
                transactions.push_back({.state = *state,
                                        .productIdentifier = entry.at("productIdentifier").get<std::string>(),
                                        .identifier = entry.at("identifier").get<std::string>()});
        }
        return transactions;
    };
    std::vector<StoreTransaction> readOpen = transactionsIn(root.at("open"), true);
    std::vector<StoreTransaction> readCharged =
        root.contains("charged") ? transactionsIn(root.at("charged"), false) : std::vector<StoreTransaction>{};
    std::set<std::string> readOwned = root.at("owned").get<std::set<std::string>>();
    const int readMade = root.at("transactionsMade").get<int>();
    if (readMade < 0 || readMade > maximumTransactions)
        throw std::out_of_range("transactionsMade is out of range");
    open = std::move(readOpen);
    charged = std::move(readCharged);
    owned = std::move(readOwned);
    transactionsMade = readMade;
    series = root.value("series", "");
}

void StoreStandIn::keepAside(const std::string& bytes, std::string_view fault) {
    const std::filesystem::path aside = asideName(file);
    try {
        context.disk.replace(aside, bytes);
        log::error("{} cannot be read as the test store's file ({}) and is kept as {} beside it; the store starts anew",
                   file.string(), fault, aside.filename().string());
    } catch (const std::system_error& error) {
        canKeepFile = false;
        log::error("{} cannot be read as the test store's file ({}) nor kept aside ({}); the test store leaves it as "
                   "it is and charges nothing",
                   file.string(), fault, error.what());
    }
}

bool StoreStandIn::save() const {
    if (!canKeepFile)
        return false;
    nlohmann::json entries = nlohmann::json::array();
    for (const StoreTransaction& transaction : open)
        entries.push_back(describe(transaction));
    nlohmann::json history = nlohmann::json::array();
    for (const StoreTransaction& transaction : charged)
        history.push_back(
            {{"identifier", transaction.identifier}, {"productIdentifier", transaction.productIdentifier}});
    const nlohmann::json root{{"open", entries},
                              {"owned", owned},
                              {"charged", history},
                              {"series", series},
                              {"transactionsMade", transactionsMade}};
    try {
        context.disk.replace(file, root.dump(2));
        return true;
    } catch (const std::system_error& error) {
        log::error("{} cannot be written: {}", file.string(), error.what());
        return false;
    }
}

} // namespace tombrelle
