#include "core/build_settings.hpp"
#include "core/properties/products.hpp"
#include "engine/files.hpp"
#include "host/services/store_stand_in.hpp"
#include "support/folders.hpp"
#include "support/full_disk.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace tombrelle::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string pack1 = "com.example.tombrelle." + std::string(properties::starPacks[0].code);
const std::string doubleValue = "com.example.tombrelle." + std::string(properties::doubleValueCode);

// One launch of the test store over the documents folder of the test.
struct StoreLaunch {
    // The callback keeps a pointer to this object, so a StoreLaunch must stay where it was built.
    // The wait at the end gives the store time to deliver what it has left over from an earlier
    // launch.
    StoreLaunch(TestEngine& overlay, const std::filesystem::path& documents, Disk& disk, TargetStore targetStore)
        : overlay(overlay), device{.system = targetStore == TargetStore::google ? OperatingSystem::android
                                                                                : OperatingSystem::iOS,
                                   .targetStore = targetStore},
          folders{.resources = resourceFolder(), .documents = documents, .caches = documents},
          context{overlay.engine, dialogs, log, outcomes, device, folders, disk, settings}, store(context) {
        store.init([this](const StoreTransaction& transaction) { delivered.push_back(transaction); });
        overlay.wait(2 * StandInContext::answerTime);
    }

    // Answers the sheet with its buy button, and gives what the store delivered.
    StoreTransaction buy(const std::string& identifier) {
        // The outcome has to be set before the purchase, since it is what answers the sheet. The
        // wait covers the sheet and then the store's answer. The newest delivery is taken as the
        // result, so it must have come by then.
        outcomes.purchase = PurchaseOutcome::purchased;
        store.purchase(identifier);
        overlay.wait(StandInContext::orderedDialogTime + 2 * StandInContext::answerTime);
        return delivered.back();
    }

    // Members are built in the order they stand in: dialogs takes the desktop and the log, context
    // takes nearly everything above it, and store takes context. Moving one up would hand out
    // something not yet built.
    TestEngine& overlay;
    Desktop desktop;
    ServiceLog log;
    HostDialogs dialogs{overlay.engine, desktop, log};
    Outcomes outcomes;
    Device device;
    Folders folders;
    BuildSettings settings = BuildSettings::ofThisBuild();
    StandInContext context;
    StoreStandIn store;
    std::vector<StoreTransaction> delivered;
};

class TestStore : public testing::Test {
protected:
    // The braces build the launch directly in the caller's variable, with no copy or move, which
    // keeps the pointer in the store's callback right.
    StoreLaunch launch(TargetStore targetStore = TargetStore::apple) {
        return {overlay, documents.path(), disk, targetStore};
    }
    std::filesystem::path file() const { return documents.path() / "store.json"; }

    TestEngine overlay;
    TemporaryFolder documents;
    FullDisk disk;
};

// A file that it cannot read was its only record of what it charged, and of the ids that it gave.
TEST_F(TestStore, AFileThatCannotBeReadIsKeptAsideAndNoIdComesTwice) {
    // The first two leave text that is no longer JSON: the first colon becomes a semicolon, or the
    // second half is gone. The third is valid JSON that lacks what the store writes, so parsing
    // alone does not tell that the file is damaged.
    const std::pair<std::string_view, std::function<std::string(std::string)>> damages[] = {
        {"a flipped byte", [](std::string bytes) { return bytes.replace(bytes.find(':'), 1, ";"); }},
        {"a cut", [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }},
        {"an empty record", [](const std::string&) { return std::string("{}"); }},
    };
    for (const auto& [damage, damaged] : damages) {
        SCOPED_TRACE(damage);
        // Emptying the folder also clears away the copy kept aside for the damage before, so the
        // plain name is free again for this one.
        std::filesystem::remove_all(documents.path());
        std::filesystem::create_directories(documents.path());
        std::vector<std::string> given;
        {
            // The inner scope ends this launch before its file is damaged, so the next one can
            // know of the three purchases only through the file.
            StoreLaunch first = launch();
            for (int purchase = 0; purchase < 3; ++purchase)
                given.push_back(first.buy(pack1).identifier);
        }
        const std::string bytes = damaged(readFile(file()).value_or(""));
        ASSERT_TRUE(writeFile(file(), bytes));

        testing::internal::CaptureStderr();
        StoreLaunch next = launch();
        const std::string logged = testing::internal::GetCapturedStderr();
        // One newline means one logged line: the player's log tells of the damage once.
        EXPECT_EQ(std::ranges::count(logged, '\n'), 1) << logged;
        EXPECT_THAT(logged, HasSubstr("store.json.unreadable"));
        // The damaged bytes must be kept exactly as they were, since they may be the only trace of
        // the purchases.
        EXPECT_EQ(readFile(documents.path() / "store.json.unreadable"), bytes);
        EXPECT_TRUE(next.store.openTransactions().empty());

        const std::string identifier = next.buy(pack1).identifier;
        // The new store cannot read the three ids given before, yet must not give one of them
        // again: the game would take the purchase for one it has already paid out.
        EXPECT_THAT(given, testing::Not(testing::Contains(identifier)));
        // The record starts anew, so it holds this purchase and not the three from before.
        EXPECT_THAT(next.store.charges(), testing::SizeIs(1));
    }
}

// A link at the first name beside the file, even one to itself that leads nowhere, takes that name like a file would.
TEST_F(TestStore, AFileIsKeptAsideUnderTheNextNameWhenALinkToNowhereHoldsTheFirst) {
    launch().buy(pack1);
    ASSERT_TRUE(writeFile(file(), "{}"));
    // A relative target is looked up from the link's own folder, so this link points to itself.
    // Following it finds no file, though the name is taken.
    std::filesystem::create_symlink("store.json.unreadable", documents.path() / "store.json.unreadable");

    StoreLaunch next = launch();
    EXPECT_EQ(readFile(documents.path() / "store.json.unreadable-2"), "{}");
    EXPECT_EQ(next.buy(pack1).state, TransactionState::purchased);
}

// A real store charges only what it has on record.
TEST_F(TestStore, APurchaseThatItCannotRecordIsNotCharged) {
    for (const TargetStore targetStore : {TargetStore::apple, TargetStore::google}) {
        StoreLaunch store = launch(targetStore);
        // The disk fills up only after the launch, so that it is the record of the purchase that
        // fails and not the start.
        disk.full = true;
        EXPECT_EQ(store.buy(pack1).state, TransactionState::failed);
        EXPECT_TRUE(store.store.openTransactions().empty());
        EXPECT_TRUE(store.store.charges().empty());
        // Both launches share the disk, so it must have room again before the next one starts.
        // They share the folder too, so a charge left behind by the first would show up in the
        // second.
        disk.full = false;
    }
}

// Every delivery of a purchase carries its id, so that the game can tell that it has paid it out already.
TEST_F(TestStore, AnOwnedProductComesBackUnderTheIdOfItsPurchase) {
    for (const auto& [targetStore, state] : {std::pair{TargetStore::apple, TransactionState::restored},
                                             std::pair{TargetStore::google, TransactionState::purchased}}) {
        // Without the old file the second store does not know the product as owned, and its first
        // purchase is a real one.
        std::filesystem::remove(file());
        StoreLaunch store = launch(targetStore);
        const StoreTransaction bought = store.buy(doubleValue);
        store.store.restore();
        store.store.purchase(doubleValue);
        overlay.wait(2 * StandInContext::answerTime);
        // The three are the purchase, the restore and the second purchase. The check stops the
        // test here if one is absent, as the lines below index into the list.
        ASSERT_EQ(store.delivered.size(), 3U);
        EXPECT_EQ(store.delivered[1].state, state);
        EXPECT_EQ(store.delivered[1].identifier, bought.identifier);
        // For Google only the arrival of a third delivery is checked, not its id.
        if (targetStore != TargetStore::google) {
            EXPECT_EQ(store.delivered[2].identifier, bought.identifier) << "bought again, and given for nothing";
        }
    }
}

} // namespace
} // namespace tombrelle::test
