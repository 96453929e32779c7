/*
 * Runs the game against a small HTTP server on the loopback address and checks what a list of
 * promoted games leaves in the caches folder, in the requests and in the log. The server's
 * handlers run on httplib's threads while the test thread changes the answer and reads the
 * records, so one mutex guards that shared state. SetUp puts the server's address into the build
 * options before the menu opens, and a test body starts with the first list already cached. The
 * later tests then spoil the answer or the cache file, restart the game and look again.
 */
#include "app/app.hpp"
#include "app/modules.hpp"
#include "core/events/analytics_events.hpp"
#include "engine/files.hpp"
#include "harness/menu_journey.hpp"
#include "support/folders.hpp"

#include <fmt/format.h>
#include <httplib.h>

#include <condition_variable>
#include <thread>

namespace tombrelle::test {
namespace {

// The cross-promotion service, on this computer only. Its answers can be changed while it runs.
class PromotionServer {
public:
    PromotionServer() {
        server.Get("/gamesList", [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock lock(mutex);
            keys.push_back(request.get_param_value("t"));
            if (hangs) {
                // Waiting gives the mutex up, so the test thread can still call the other methods
                // while a request hangs. After release(), or 20 seconds at most, the handler
                // returns without a body.
                released.wait_for(lock, std::chrono::seconds(20), [this] { return !hangs; });
                return;
            }
            response.set_content(answer, "application/json");
        });
        server.Get(R"(/icons/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
            const std::string name = request.matches[1];
            const std::lock_guard lock(mutex);
            iconsAsked.push_back(name);
            if (name != "cut.png") {
                response.set_content(icon, "image/png");
                return;
            }
            // Half of the picture, and then the line goes dead.
            response.set_content_provider(icon.size(), "image/png",
                                          [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              // httplib calls this again with the offset reached
                                              // so far. The first call sends half of the announced
                                              // length, and the second returns false, which breaks
                                              // the connection off before the rest.
                                              if (offset > 0)
                                                  return false;
                                              sink.write(icon.data(), icon.size() / 2);
                                              return true;
                                          });
        });
        // Binding here, before the thread starts, settles the port, so address() is valid as soon
        // as the constructor returns.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        for (int tries = 0; tries < 1000 && !server.is_running(); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~PromotionServer() {
        // A handler still held by hang() would keep the listening thread from ending, and join()
        // would wait for it.
        release();
        server.stop();
        thread.join();
    }

    std::string address() const { return fmt::format("http://127.0.0.1:{}/", port); }

    void answerWith(std::string text) {
        const std::lock_guard lock(mutex);
        answer = std::move(text);
    }

    void hang() {
        const std::lock_guard lock(mutex);
        hangs = true;
    }

    void release() {
        {
            const std::lock_guard lock(mutex);
            hangs = false;
        }
        released.notify_all();
    }

    std::vector<std::string> icons() {
        const std::lock_guard lock(mutex);
        return iconsAsked;
    }

    std::vector<std::string> keysSent() {
        const std::lock_guard lock(mutex);
        return keys;
    }

    const std::string icon = *readFile(resourceFolder() / "graphics/cps_temp_icon.png");

private:
    httplib::Server server;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable released;
    std::string answer;
    std::vector<std::string> iconsAsked;
    std::vector<std::string> keys;
    bool hangs = false;
    int port = 0;
};

class CrossPromotion : public MenuJourney {
protected:
    void SetUp() override {
        options.build.LTS_URL = server.address();
        options.build.CPS_KEY = "a-key-that-stays-secret";
        const std::string iconsAt = server.address() + "icons/";
        // Doubled braces are fmt's escape for single ones, and {0} is the icons address. One entry
        // is sound; the others have an id that climbs out of its folder, a picture that breaks
        // off, and a picture address that is not HTTP.
        server.answerWith(fmt::format(R"({{"s": true, "g": [
            {{"n": "Owl", "a": "com.example.owl", "i": "{0}owl.png", "v": 3}},
            {{"n": "Evil", "a": "../../documents/evil", "i": "{0}evil.png", "v": 1}},
            {{"n": "Cut", "a": "com.example.cut", "i": "{0}cut.png", "v": 1}},
            {{"n": "Elsewhere", "a": "com.example.file", "i": "file:///etc/hostname", "v": 1}}]}})",
                                      iconsAt));
        openMenu();
        ASSERT_TRUE(game().waitUntil([this] { return server.icons().size() >= 2; }, 5000));
        // An icon is recorded when its request arrives, before the answer goes out, so the
        // downloads need time to end.
        game().wait(1000);
    }

    // The publisher's ad comes at every launch.
    void restart() {
        game().restart();
        game().wait(startUpTime);
        while (game().dialog())
            game().answer(1);
    }

    const Folders& folders() { return game().app().modules().core.platform.folders; }

    std::vector<std::string> cachedGames() {
        std::vector<std::string> ids;
        // A missing file is parsed as null, which has no items and gives an empty list. The ids of
        // an object come out sorted, whatever order the service sent.
        const nlohmann::json cache = nlohmann::json::parse(readFile(folders().caches / "cps_data").value_or("null"));
        for (const auto& [id, entry] : cache.items())
            ids.push_back(id);
        return ids;
    }

    std::vector<std::string> cachedFiles() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folders().caches))
            names.push_back(entry.path().filename().string());
        // A directory is listed in no particular order.
        std::ranges::sort(names);
        return names;
    }

    PromotionServer server;
};

INSTANTIATE_TEST_SUITE_P(On, CrossPromotion, testing::Values("android"));

TEST_P(CrossPromotion, OnlyPlainNamesAndWholeDownloadsReachTheCachesFolder) {
    // A game stays in the list even when its picture was refused or cut off; only the id with a
    // path in it is dropped.
    EXPECT_THAT(cachedGames(), testing::ElementsAre("com.example.cut", "com.example.file", "com.example.owl"));
    EXPECT_THAT(server.icons(), testing::UnorderedElementsAre("owl.png", "cut.png"));
    // The name is made of id and version: com.example.owl with "v" 3 gives com.example.owl_3.png.
    EXPECT_THAT(cachedFiles(), testing::Contains("com.example.owl_3.png"));
    for (const std::string& name : cachedFiles())
        EXPECT_THAT(name, testing::Not(testing::StartsWith("com.example.cut"))) << "a cut-off picture leaves nothing";
    EXPECT_EQ(readFile(folders().caches / "com.example.owl_3.png"), server.icon);
    EXPECT_FALSE(std::filesystem::exists(folders().documents / "evil_1.png"));

    // This would also pass on an empty list, but SetUp has seen icon requests, which can only
    // follow an answered list request.
    EXPECT_THAT(server.keysSent(), testing::Each(std::string("a-key-that-stays-secret")));
    for (const LogEntry& call : game().log.calls("http"))
        EXPECT_EQ(call.details.dump().find("a-key-that-stays-secret"), std::string::npos) << call.details;
    EXPECT_TRUE(isAtRestAndPlayable());
}

TEST_P(CrossPromotion, GarbageOrSilenceFromTheServiceKeepsTheListThatWasCached) {
    const std::vector<std::string> cached = cachedGames();
    server.answerWith("{\"s\": tru");
    restart();
    EXPECT_EQ(cachedGames(), cached);
    EXPECT_TRUE(isAtRestAndPlayable());

    server.hang();
    // Failures logged during the restart before this one must not satisfy the wait below.
    game().log.clear();
    restart();
    // The server lets go after 20 seconds, so a timeout is reported only if the game's own limit
    // is shorter.
    ASSERT_TRUE(game().waitUntil([this] { return !game().log.calls("http", "failed").empty(); }, 30'000));
    EXPECT_THAT(game().log.calls("http", "failed")[0].details.dump(), testing::HasSubstr("imeout"));
    EXPECT_EQ(cachedGames(), cached);
    EXPECT_TRUE(isAtRestAndPlayable());
}

// Nothing but the analytics error hears of it, and that has to say what went wrong.
TEST_P(CrossPromotion, ACacheThatCannotBeReadOrWrittenIsReportedWithItsReason) {
    std::filesystem::remove(folders().caches / "cps_data");
    // A directory in the file's place makes both opening and writing fail. The service still sends
    // its good list, so a write is tried after the failed read.
    std::filesystem::create_directory(folders().caches / "cps_data");
    game().log.clear();
    restart();
    const std::vector<LogEntry> reports = game().log.events(eventTypeGAFBERRORMessage.name);
    ASSERT_EQ(reports.size(), 2U) << "one for the read, one for the write after the answer";
    for (const LogEntry& report : reports)
        EXPECT_EQ(report.details["message"], "cps:" + std::make_error_code(std::errc::is_a_directory).message());
    EXPECT_TRUE(isAtRestAndPlayable());
}

} // namespace
} // namespace tombrelle::test
