/*
 * Imitates a store's purchases, from the price through the confirm sheet to a transaction that
 * reaches the listener after a delay. A purchase, once settled, is kept as open until the game
 * finishes or consumes it, while what is owned and what was charged are kept apart from that.
 * These lists and the transaction counter are saved together in one JSON file, which the
 * constructor reads back. The game has to call `init` to set the listener that deliveries go to,
 * and that call also delivers again whatever was still open.
 */
#include "host/services/store_stand_in.hpp"

#include "core/log.hpp"
#include "core/properties/products.hpp"
#include "engine/json_file.hpp"
#include "host/services/store_quotes.hpp"

namespace tombrelle {

namespace {

constexpr auto storeService = "store";
constexpr int buyButton = 1;

// The sheet's own answer when a failure was ordered: no button has this number.
constexpr int failedAnswer = -1;

// Google Play's codes for a failure and for an item that the player owns already.
constexpr int googleError = 6;
constexpr int googleItemAlreadyOwned = 7;

// The state's number is the index here, so the names have to keep the order of the enum. They also
// go into the saved file, where `stateNamed` has to recognise them.
const char* nameOf(TransactionState state) {
    constexpr std::array names{"purchased", "restored", "cancelled", "failed", "consumed"};
    return names.at(static_cast<std::size_t>(state));
}

// Knows just two of the states. For another name it answers nothing, and `load` then skips that
// entry.
std::optional<TransactionState> stateNamed(std::string_view name) {
    for (const TransactionState state : {TransactionState::purchased, TransactionState::restored})
        if (name == nameOf(state))
            return state;
    return std::nullopt;
}

// The code after the last point of a store id, such as "gold1".
std::string_view codeOf(std::string_view identifier) {
    // Without a point the whole identifier is the code. The answer is a view into the argument and
    // must not outlive it.
    const std::size_t point = identifier.rfind('.');
    return point == std::string_view::npos ? identifier : identifier.substr(point + 1);
}

// Serves both the log and the "open" list of the saved file, so a key renamed here must be renamed
// in `load` too.
nlohmann::json describe(const StoreTransaction& transaction) {
    nlohmann::json fields{{"state", nameOf(transaction.state)},
                          {"productIdentifier", transaction.productIdentifier},
                          {"identifier", transaction.identifier}};
    if (transaction.state == TransactionState::failed)
        fields.update({{"errorType", transaction.errorType}, {"errorString", transaction.errorString}});
    return fields;
}

} // namespace

// The scope is the last member and so is destroyed first, while the members that its delayed calls
// use still exist.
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
    // Delivering does not close a transaction: it stays in the list, and comes again at the next
    // launch, until it is finished or consumed.
    for (const StoreTransaction& transaction : open)
        deliverLater(transaction);
}

// The one product that is not used up: the double value.
bool StoreStandIn::staysOwned(const std::string& identifier) const {
    // On Google Play each product stays owned, star packs too, until `consumePurchase` takes it
    // away.
    return isGooglePlay() || codeOf(identifier) == properties::doubleValueCode;
}

// The index must match the order of the amounts in the quotes: the packs from 0, then the double
// value. With four packs that is 4, the last one quoted; with a fifth pack it would be 5, and
// `quotedPrice` would throw.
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
    // An identifier without a price is left out, so the answer can be shorter than the request.
    for (const std::string& identifier : identifiers)
        if (const std::optional<std::string> price = priceOf(identifier))
            products.push_back({.productIdentifier = identifier, .localizedPrice = *price});
    scope.after(StandInContext::answerTime,
                [products = std::move(products), onAnswer = std::move(onAnswer)] { onAnswer(products); });
}

void StoreStandIn::purchase(const std::string& identifier) {
    context.log.record(storeService, "purchase", {{"productIdentifier", identifier}});
    std::optional<PurchaseOutcome> order = take(context.outcomes.purchase);
    // Owning the product overrides an ordered outcome.
    if (owned.contains(identifier))
        order = PurchaseOutcome::owned;
    const std::optional<std::string> price = priceOf(identifier);
    // A product without a price fails without a sheet, even if it is in the owned list.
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
        // Buttons count from 1, so "Buy" is 1. Any answer but that and the failure's, such as
        // "Cancel", counts as cancelled.
        const PurchaseOutcome outcome = button == buyButton      ? PurchaseOutcome::purchased
                                        : button == failedAnswer ? PurchaseOutcome::failed
                                                                 : PurchaseOutcome::cancelled;
        settle(identifier, outcome);
    });
    // An ordered outcome is turned into an answer that the sheet gives by itself after a time, so
    // it takes the same path as a player's click. The outcome `owned` does not get here, because
    // `purchase` settles it without a sheet. Without an order, no timeout is set.
    if (order) {
        const int answer = order == PurchaseOutcome::purchased ? buyButton
                           : order == PurchaseOutcome::failed  ? failedAnswer
                                                               : Dialog::dismissed;
        sheet.timeout = {StandInContext::orderedDialogTime, answer};
    }
    context.dialogs.show(std::move(sheet));
}

// A purchase is on disk before the game hears of it, so that a game that dies meanwhile gets it at its next launch.
void StoreStandIn::settle(const std::string& identifier, PurchaseOutcome outcome) {
    // Each outcome uses up a number, a cancelled one too. For a purchase the file is written
    // twice, first with the new count and then with the transaction.
    StoreTransaction transaction{.productIdentifier = identifier, .identifier = newIdentifier()};
    switch (outcome) {
    case PurchaseOutcome::purchased:
        transaction.state = TransactionState::purchased;
        // This is the one outcome that is kept as open. The others are delivered once and do not
        // come back at the next launch.
        open.push_back(transaction);
        charged.push_back(transaction);
        // Has to come before the save, or the file would hold the purchase but not the ownership.
        if (staysOwned(identifier))
            owned.insert(identifier);
        save();
        break;
    case PurchaseOutcome::cancelled: transaction.state = TransactionState::cancelled; break;
    case PurchaseOutcome::failed:
        transaction.state = TransactionState::failed;
        transaction.errorType = isGooglePlay() ? googleError : 0;
        transaction.errorString = "The test store was told to fail";
        break;
    case PurchaseOutcome::owned:
        if (isGooglePlay()) {
            transaction.state = TransactionState::failed;
            transaction.errorType = googleItemAlreadyOwned;
            transaction.errorString = "Item already owned";
        } else {
            // Apple and Amazon give a product that the player owns again, for nothing.
            transaction.state = TransactionState::restored;
        }
        break;
    }
    deliverLater(std::move(transaction));
}

void StoreStandIn::deliverLater(StoreTransaction transaction) {
    // The listener is looked up when the time is over, so a listener set by a later `init` gets
    // the transaction. The log entry comes first, ahead of whatever the listener makes the store
    // log.
    scope.after(StandInContext::answerTime, [this, transaction = std::move(transaction)] {
        context.log.record(storeService, "transaction", describe(transaction));
        callIfSet(listener, transaction);
    });
}

void StoreStandIn::finishTransaction(const StoreTransaction& transaction) {
    context.log.record(storeService, "finishTransaction", describe(transaction));
    // Matches the transaction and not the product, so two purchases of one pack are finished one
    // by one. Ownership is untouched, and the file is written only if something was removed.
    if (std::erase_if(open, [&](const StoreTransaction& kept) { return kept.identifier == transaction.identifier; }))
        save();
}

void StoreStandIn::consumePurchase(const std::string& identifier) {
    context.log.record(storeService, "consumePurchase", {{"productIdentifier", identifier}});
    if (!isGooglePlay())
        return;
    // Matches the product, so every open transaction for it goes at once.
    std::erase_if(open, [&](const StoreTransaction& kept) { return kept.productIdentifier == identifier; });
    owned.erase(identifier);
    save();
    deliverLater({.state = TransactionState::consumed, .productIdentifier = identifier, .identifier = newIdentifier()});
}

// Only what the player still owns comes back: a consumed pack is gone.
void StoreStandIn::restore() {
    context.log.record(storeService, "restore", {{"owned", owned}});
    const TransactionState state = isGooglePlay() ? TransactionState::purchased : TransactionState::restored;
    // These transactions get fresh identifiers and are not added to the open ones, so finishing
    // them removes nothing.
    for (const std::string& identifier : owned)
        deliverLater({.state = state, .productIdentifier = identifier, .identifier = newIdentifier()});
}

std::string StoreStandIn::newIdentifier() {
    ++transactionsMade;
    // Saved before the number is handed out, so that a restart does not give it again: after 7
    // transactions the file says 8, and the answer is "test-8".
    save();
    return "test-" + std::to_string(transactionsMade);
}

void StoreStandIn::load() {
    try {
        // Entries go straight into the members, so a failure halfway leaves some behind, which the
        // handler below clears. The counter is read last and is still 0 then. "charged" may be
        // absent, but the other keys are required.
        readJsonFile(file, [this](const nlohmann::json& root) {
            for (const nlohmann::json& entry : root.at("open")) {
                const std::optional<TransactionState> state = stateNamed(entry.at("state").get<std::string>());
                if (state)
                    open.push_back({.state = *state,
                                    .productIdentifier = entry.at("productIdentifier"),
                                    .identifier = entry.at("identifier")});
            }
            owned = root.at("owned").get<std::set<std::string>>();
            if (root.contains("charged"))
                for (const nlohmann::json& entry : root.at("charged"))
                    charged.push_back({.state = TransactionState::purchased,
                                       .productIdentifier = entry.at("productIdentifier"),
                                       .identifier = entry.at("identifier")});
            transactionsMade = root.at("transactionsMade");
            return 0;
        });
    } catch (const ResourceError&) {
        open.clear();
        owned.clear();
        charged.clear();
    }
}

void StoreStandIn::save() const {
    nlohmann::json entries = nlohmann::json::array();
    for (const StoreTransaction& transaction : open)
        entries.push_back(describe(transaction));
    // The history leaves out the state, since `load` gives each of these entries the state
    // `purchased`.
    nlohmann::json history = nlohmann::json::array();
    for (const StoreTransaction& transaction : charged)
        history.push_back(
            {{"identifier", transaction.identifier}, {"productIdentifier", transaction.productIdentifier}});
    const nlohmann::json root{
        {"open", entries}, {"owned", owned}, {"charged", history}, {"transactionsMade", transactionsMade}};
    // A failed write is only logged. The lists in memory stay as they are, and a purchase is still
    // delivered.
    try {
        context.disk.replace(file, root.dump(2));
    } catch (const std::system_error& error) {
        log::error("{} cannot be written: {}", file.string(), error.what());
    }
}

} // namespace tombrelle
