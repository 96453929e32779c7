// The test store's file, in which it keeps its open transactions, what the player owns and what it charged. Whatever
// the file holds, the store starts, keeps a file that it cannot read aside byte for byte, delivers again only the
// transactions that it keeps, sells under an id that it never gave before, restores, and what it saves then reads
// back as the same open transactions and charges.
#include "core/build_settings.hpp"
#include "core/properties/products.hpp"
#include "engine/files.hpp"
#include "fuzzing.hpp"
#include "host/dialogs/host_dialogs.hpp"
#include "host/services/store_stand_in.hpp"
#include "support/test_engine.hpp"

#include <algorithm>
#include <ranges>

using namespace tombrelle;

namespace {

// One engine serves the whole process: it is built on the first call and kept, so its clock and
// whatever a launch leaves on it carry over from one input to the next.
test::TestEngine& overlay() {
    static test::TestEngine engine;
    return engine;
}

// Equality in these checks means the same state, product and id; nothing else is compared.
bool sameTransaction(const StoreTransaction& one, const StoreTransaction& other) {
    return one.state == other.state && one.productIdentifier == other.productIdentifier &&
           one.identifier == other.identifier;
}

// Stands for one start of the app over a given folder. Members are built in the order of their
// declaration, so dialogs must follow desktop and log, and context must come after everything that
// it is given.
struct Launch {
    Launch(const std::filesystem::path& documents, TargetStore targetStore)
        : device{.system = targetStore == TargetStore::google ? OperatingSystem::android : OperatingSystem::iOS,
                 .targetStore = targetStore},
          folders{.resources = test::resourceFolder(), .documents = documents, .caches = documents},
          context{overlay().engine, dialogs, log, outcomes, device, folders, disk, settings} {}

    Desktop desktop;
    ServiceLog log;
    HostDialogs dialogs{overlay().engine, desktop, log};
    Outcomes outcomes;
    Device device;
    Folders folders;
    Disk disk;
    BuildSettings settings = BuildSettings::ofThisBuild();
    StandInContext context;
    std::vector<StoreTransaction> delivered;
};

void playWith(const std::filesystem::path& documents, TargetStore targetStore, std::string_view input) {
    Launch launch(documents, targetStore);
    StoreStandIn store(launch.context);
    // Read straight after the store is constructed, before any later step can write to the folder.
    // Without such a file there is nothing to compare and the check passes.
    const std::optional<std::string> aside = readFile(documents / "store.json.unreadable");
    fuzz::holds(!aside || *aside == input, "a file that cannot be read is kept aside as it was");
    // Copies of what was loaded, taken before init and the purchase can change the lists; the
    // later checks measure against them.
    const std::vector<StoreTransaction> kept = store.openTransactions();
    const std::vector<StoreTransaction> charged = store.charges();
    store.init([&](const StoreTransaction& transaction) { launch.delivered.push_back(transaction); });
    overlay().wait(2 * StandInContext::answerTime);
    for (const StoreTransaction& transaction : launch.delivered)
        fuzz::holds(std::ranges::any_of(kept, [&](const auto& open) { return sameTransaction(open, transaction); }),
                    "only a kept transaction is delivered again");

    const std::string pack = "com.example.tombrelle." + std::string(properties::starPacks[0].code);
    launch.outcomes.purchase = PurchaseOutcome::purchased;
    store.purchase(pack);
    store.restore();
    store.loadProducts({pack, std::string(properties::doubleValueCode)}, [](const std::vector<StoreProduct>&) {});
    overlay().wait(StandInContext::orderedDialogTime + 4 * StandInContext::answerTime);
    const std::vector<StoreTransaction> chargedSince = store.charges();
    // Starts behind the charges that were loaded, which relies on new ones being appended. With
    // two loaded and one bought, just index 2 is looked at; if the purchase charged nothing, the
    // loop does not run.
    for (std::size_t index = charged.size(); index < chargedSince.size(); ++index) {
        const StoreTransaction& charge = chargedSince[index];
        fuzz::holds(
            std::ranges::none_of(kept, [&](const auto& open) { return open.identifier == charge.identifier; }) &&
                std::ranges::none_of(charged, [&](const auto& old) { return old.identifier == charge.identifier; }),
            "a purchase gets an id that the store never gave before");
    }
    // front() needs a non-empty list, and a file without open transactions may deliver nothing.
    if (!launch.delivered.empty())
        store.finishTransaction(launch.delivered.front());
    store.consumePurchase(pack);
    overlay().wait(2 * StandInContext::answerTime);

    // Reads the folder while the first store still lives, so the changes must be on disk by now
    // and cannot wait for its destructor. The second store is never given init, so its lists are
    // what its constructor loaded.
    Launch next(documents, targetStore);
    const StoreStandIn again(next.context);
    fuzz::holds(std::ranges::equal(again.openTransactions(), store.openTransactions(), sameTransaction) &&
                    std::ranges::equal(again.charges(), store.charges(), sameTransaction),
                "what the store saves reads back as the same open transactions and charges");
}

} // namespace

// Plays the input once per target store, with a new folder each time, so that what one round
// writes cannot reach the other.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const TargetStore targetStore : {TargetStore::apple, TargetStore::google}) {
        const test::TemporaryFolder documents;
        documents.write("store.json", fuzz::textOf(data, size));
        playWith(documents.path(), targetStore, fuzz::textOf(data, size));
    }
    return 0;
}
