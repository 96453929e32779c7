// Turns the sources in assets/ into the game's resource folder.

#include "oven.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

using namespace tombrelle;

int main(int argc, char** argv) try {
    if (argc != 3) {
        fmt::print(stderr, "Usage: bake ASSETS_FOLDER RESOURCE_FOLDER\n");
        return EXIT_FAILURE;
    }
    const BakeFolders folders{.assets = std::filesystem::canonical(argv[1]),
                              .resources = std::filesystem::weakly_canonical(std::filesystem::absolute(argv[2]))};

    // The slowest kinds come first, so that no core is left with a long job at the end.
    Jobs jobs;
    for (const auto listJobs : {soundJobs, sheetJobs, pictureJobs, copyJobs})
        std::ranges::move(listJobs(folders), std::back_inserter(jobs));

    const BakeResult result = bake(jobs, folders);
    for (const std::string& failure : result.failures)
        fmt::print(stderr, "error: {}\n", failure);
    if (result.jobsRun > 0)
        fmt::print("Baked {} of {} assets\n", result.jobsRun, jobs.size());
    return result.failures.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return EXIT_FAILURE;
}
