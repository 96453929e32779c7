/*
 * Checks that background writes run one after another and hand their outcome to finish(), and that
 * reading and writing files fail with a cause. The file test works in a temporary folder, where a
 * folder stands in the place of a file or the parent is missing.
 */
#include "engine/files.hpp"
#include "support/folders.hpp"

#include <gmock/gmock.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace tombrelle::test {
namespace {

using testing::ElementsAre;

TEST(BackgroundWrite, EachWriteWaitsForTheOneBeforeAndAFailureIsAnswered) {
    std::vector<int> order;
    BackgroundWrite writes;
    // The first takes longest, so that writes that overlapped would finish backwards.
    for (int index = 0; index < 3; ++index)
        writes.start([&order, index] {
            std::this_thread::sleep_for(std::chrono::milliseconds(3 - index));
            // The list has no lock: it relies on the writes taking turns, and on finish() waiting
            // before it is read.
            order.push_back(index);
            return true;
        });
    EXPECT_TRUE(writes.finish());
    EXPECT_THAT(order, ElementsAre(0, 1, 2));

    writes.start([] { return false; });
    EXPECT_FALSE(writes.finish());
    writes.start([]() -> bool { throw std::runtime_error("the disk is gone"); });
    EXPECT_FALSE(writes.finish());
    // A failure is told once and does not colour the next answer.
    EXPECT_TRUE(writes.finish());
}

// A caller that reports a failure needs the reason, not whatever `errno` was left holding.
TEST(Files, AFailureSaysWhy) {
    const TemporaryFolder folder;
    std::filesystem::create_directory(folder.path() / "a folder");
    std::error_code error;

    EXPECT_FALSE(readFile(folder.path() / "a folder", error));
    EXPECT_EQ(error, std::errc::is_a_directory);
    EXPECT_FALSE(readFile(folder.path() / "missing", error));
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);

    EXPECT_FALSE(writeFile(folder.path() / "a folder", "text", error));
    EXPECT_EQ(error, std::errc::is_a_directory);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "a folder.partial"));
    EXPECT_FALSE(writeFile(folder.path() / "missing" / "file", "text", error));
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);

    EXPECT_TRUE(writeFile(folder.path() / "file", "text", error));
    // The error still held the missing folder from the call before, so a success has to clear it.
    EXPECT_FALSE(error);
    EXPECT_EQ(readFile(folder.path() / "file", error), "text");
}

} // namespace
} // namespace tombrelle::test
