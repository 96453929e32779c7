#include "engine/files.hpp"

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
            order.push_back(index);
            return true;
        });
    EXPECT_TRUE(writes.finish());
    EXPECT_THAT(order, ElementsAre(0, 1, 2));

    writes.start([] { return false; });
    EXPECT_FALSE(writes.finish());
    writes.start([]() -> bool { throw std::runtime_error("the disk is gone"); });
    EXPECT_FALSE(writes.finish());
    EXPECT_TRUE(writes.finish());
}

} // namespace
} // namespace tombrelle::test
