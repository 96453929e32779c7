/*
 * Starts the whole game in different ways and checks what the player meets at launch: the splash,
 * the saved profile, the back key, the banner's room and the developer overlay. A test fills in
 * `options` before it launches, then moves simulated time on with wait() and compares what the
 * screen, the event log and the profile say. Where a moment matters, the waits before a check add
 * up to it, so changing one of them shifts the checks after it.
 */
#include "app/app.hpp"
#include "app/modules.hpp"
#include "app/splash.hpp"
#include "core/events/ad_events.hpp"
#include "core/events/developer_events.hpp"
#include "harness/journey.hpp"

#include <sqlite3.h>

namespace tombrelle::test {

using StartUp = Journey;

TEST_F(StartUp, TheSplashCoversTheScreenUntilTheBoardOpens) {
    struct Case {
        const char* device;
        std::string_view file;
        double time;
    };
    // Naming Case in the first element is enough for the compiler to deduce the list's type; the
    // other rows convert to it.
    for (const Case& c : {Case{"desktop", "Default.jpg", 1000},
                          {"android", "Default.jpg", 2500},
                          {"iphone", "Default-667h@2x.png", 1000},
                          {"ipad", "Default-Portrait@2x.png", 1000}}) {
        SCOPED_TRACE(c.device);
        options.launch.device = c.device;
        Playtest& game = launch();
        // The first picture holds the splash alone, and the game loads behind it from the step after.
        const int texturesAtLaunch = game.stats().textures;
        EXPECT_TRUE(game.sees("splash"));
        game.wait(50);
        // More than five new textures within 50 ms show that loading has begun while the splash is
        // still up.
        EXPECT_GT(game.stats().textures, texturesAtLaunch + 5);
        const CoreModules& core = game.app().modules().core;
        const Screen& screen = game.engine().screen;
        const SplashChoice splash = chooseSplash(core.platform.device, screen);
        EXPECT_EQ(splash.file, c.file);
        // The small allowance forgives rounding when the picture is scaled to exactly the screen's
        // size.
        EXPECT_GE(splash.size.width + 1e-6, screen.width);
        EXPECT_GE(splash.size.height + 1e-6, screen.height);

        // With the 50 ms above, the two looks fall 50 ms before and after the expected end: at
        // 2450 and 2550 ms for android.
        game.wait(c.time - 100);
        EXPECT_TRUE(game.sees("splash"));
        EXPECT_FALSE(core.serviceFlags.IAP_CAN_BE_USED);
        game.wait(100);
        EXPECT_FALSE(game.sees("splash"));
        EXPECT_TRUE(core.serviceFlags.IAP_CAN_BE_USED);
    }
}

// Another program holds both save files for a while: the player sees the splash until the game can read them, and
// then the stars they had, never a new profile.
TEST_F(StartUp, TheSplashStaysWhileAnotherProgramHoldsTheSaves) {
    options.profile = {{"currencyCounter", 777}};
    Playtest& game = launch();
    std::vector<sqlite3*> holders;
    for (const char* file : {"options.ice", "options_backup.ice"}) {
        // emplace_back() hands back the new null pointer itself, and SQLite fills it in before the
        // vector can grow and move it.
        sqlite3_open((game.host().platform.folders.documents / file).c_str(), &holders.emplace_back());
        // The transaction is never committed, so the lock lasts as long as the connection, and
        // writing each value to itself leaves the save's content alone.
        ASSERT_EQ(
            sqlite3_exec(holders.back(), "BEGIN EXCLUSIVE; UPDATE icebox SET value = value", nullptr, nullptr, nullptr),
            SQLITE_OK);
    }

    game.wait(startUpTime);
    EXPECT_TRUE(game.sees("splash"));
    EXPECT_FALSE(game.seesText("777"));
    EXPECT_FALSE(game.seesText("125"));

    // Closing a connection rolls its open transaction back and so releases the file.
    for (sqlite3* holder : holders)
        sqlite3_close(holder);
    EXPECT_TRUE(game.waitUntil([&] { return !game.sees("splash"); }, startUpTime));
    EXPECT_TRUE(game.waitToSee("menu"));
    EXPECT_EQ(game.player().getValue(keys::currencyCounter), 777);
}

// The third press comes 650 ms after the first but only 150 ms after the swallowed one, so a
// swallowed press must not start the waiting time again.
TEST_F(StartUp, ASecondBackKeyRightAfterTheFirstIsSwallowed) {
    Playtest& game = start();
    game.back();
    game.wait(500);
    game.back();
    EXPECT_EQ(game.count(eventTypeBackButtonPressed), 1);
    game.wait(150);
    game.back();
    EXPECT_EQ(game.count(eventTypeBackButtonPressed), 2);
}

TEST_F(StartUp, ASuspendSavesTheProfileAndALaunchForgetsTheNewBest) {
    Playtest& game = start();
    game.player().setBestScore(21);
    game.suspend();
    game.crashAndRestart();
    EXPECT_EQ(game.player().getBestScore(), 21);
    EXPECT_FALSE(game.player().getValue(keys::newBestScore));
}

TEST_F(StartUp, TheEndOfAdsGivesUpTheBannersRoom) {
    options.launch.device = "iphone";
    Playtest& game = start();
    const BannerRoom& room = game.app().modules().core.bannerRoom;
    EXPECT_EQ(room.height(), 100);

    // The log is emptied so that the count below holds just the hiding that the event causes.
    game.log.clear();
    game.engine().events.dispatch(eventTypeDisableAds);
    EXPECT_EQ(room.height(), 0);
    EXPECT_EQ(game.count(eventTypeHideBanner), 1);
}

TEST_F(StartUp, RoomIsKeptForABannerOnlyWhereOneCanBeShown) {
    struct Case {
        const char* device;
        double room;
    };
    for (const Case& c : {Case{"desktop", 0}, {"simulator", 100}, {"android", 100}, {"ipad", 100}}) {
        SCOPED_TRACE(c.device);
        options.launch.device = c.device;
        EXPECT_EQ(launch().app().modules().core.bannerRoom.height(), c.room);
    }
}

TEST_F(StartUp, TheDeveloperOverlayComesAndGoesWithoutATrace) {
    options.build = BuildSettings::withoutDeveloperAids();
    options.build.GIT_COMMIT_STRING = "built by hand";
    Playtest& game = launch();
    game.wait(100); // the game loads behind the splash
    // The counts are taken once loading has had time to finish; otherwise objects of the menu
    // would be mistaken for leftovers of the overlay.
    const PlaytestStats before = game.stats();

    game.engine().events.dispatch(ENABLE_DEBUG_INFO);
    EXPECT_TRUE(game.seesText("built by hand"));
    game.engine().events.dispatch(DISABLE_DEBUG_INFO);
    EXPECT_EQ(game.stats().objects, before.objects);
    EXPECT_EQ(game.stats().timers, before.timers);
}

} // namespace tombrelle::test
