/*
 * Decides which jobs are stale, runs them on several threads and records the result. Each job gets
 * a fingerprint of its recipe and inputs, which is compared with the stamps that the previous bake
 * left for its outputs. The threads share the old stamps read-only and write one outcome each;
 * afterwards a single thread gathers the outcomes, deletes orphaned resources and saves the new
 * stamps.
 */
#include "oven.hpp"

#include "files.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <fstream>
#include <map>
#include <thread>

namespace tombrelle {

namespace fs = std::filesystem;

namespace {

// From a resource's path inside the resource folder to the fingerprint of the job that made it.
using Stamps = std::map<std::string, std::string>;

struct Outcome {
    std::string fingerprint;
    bool ran = false;
    std::string failure;
};

// A file outside the folder keeps its full path, as `../../usr/x` would change with the folder's
// own place.
std::string nameWithin(const fs::path& folder, const fs::path& file) {
    const std::string relative = file.lexically_relative(folder).generic_string();
    return relative.starts_with("..") ? file.generic_string() : relative;
}

Stamps readStamps(const fs::path& file) {
    Stamps stamps;
    std::ifstream stream(file);
    // The fingerprint comes first and the name takes the rest of the line, so names may contain
    // spaces. A missing file gives no stamps, which makes every job stale.
    for (std::string fingerprint, name; stream >> fingerprint >> std::ws && std::getline(stream, name);)
        stamps[name] = fingerprint;
    return stamps;
}

void writeStamps(const fs::path& file, const Stamps& stamps) {
    std::string text;
    for (const auto& [name, fingerprint] : stamps)
        text += fmt::format("{} {}\n", fingerprint, name);
    writeWholeFile(file, text);
}

// 64-bit FNV-1a.
std::string fingerprintOf(const Job& job, const fs::path& assets) {
    std::uint64_t hash = 0xcbf29ce484222325;
    // The zero byte ends each field, so that "ab", "c" and "a", "bc" hash differently. The
    // multiplication is meant to wrap at 64 bits.
    const auto add = [&hash](const std::string& field) {
        for (const char byte : field + '\0')
            hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    };
    add(job.recipe);
    for (const fs::path& input : job.inputs) {
        add(nameWithin(assets, input));
        add(readWholeFile(input));
    }
    return fmt::format("{:016x}", hash);
}

Outcome runIfStale(const Job& job, const BakeFolders& folders, const Stamps& stamps) {
    try {
        const std::string fingerprint = fingerprintOf(job, folders.assets);
        const auto isFresh = [&](const fs::path& output) {
            const auto stamp = stamps.find(nameWithin(folders.resources, output));
            // The file itself must still exist as well, so a resource deleted by hand is made
            // again.
            return stamp != stamps.end() && stamp->second == fingerprint && fs::exists(output);
        };
        if (!job.outputs.empty() && std::ranges::all_of(job.outputs, isFresh))
            return {.fingerprint = fingerprint};
        for (const fs::path& output : job.outputs)
            fs::create_directories(output.parent_path());
        job.run();
        return {.fingerprint = fingerprint, .ran = true};
    } catch (const std::exception& error) {
        // A job needs at least one input or output, since `front()` of an empty vector is
        // undefined.
        const fs::path& subject = job.inputs.empty() ? job.outputs.front() : job.inputs.front();
        // "failed" can't equal a fingerprint of 16 hex digits, so the job is stale again at the
        // next bake.
        return {.fingerprint = "failed", .failure = fmt::format("{}: {}", subject.string(), error.what())};
    }
}

void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    // Declared after `next`, so the threads are joined before the counter goes away. The maximum
    // covers systems that report 0 cores.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers)
        worker = std::jthread([&] {
            // The atomic increment hands each index to one worker. An exception leaving `work`
            // would end the program, which is why `runIfStale` catches them.
            for (std::size_t index = next++; index < count; index = next++)
                work(index);
        });
}

} // namespace

BakeResult bake(const Jobs& jobs, const BakeFolders& folders) {
    fs::create_directories(folders.resources);
    const fs::path stampFile = fs::path(folders.resources) += ".stamps";
    const Stamps before = readStamps(stampFile);

    std::vector<Outcome> outcomes(jobs.size());
    forEachInParallel(jobs.size(), [&](std::size_t i) { outcomes[i] = runIfStale(jobs[i], folders, before); });

    BakeResult result;
    Stamps after;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        result.jobsRun += outcomes[i].ran ? 1 : 0;
        if (!outcomes[i].failure.empty())
            result.failures.push_back(outcomes[i].failure);
        // Failed jobs enter their outputs too, so the loop below doesn't delete what an earlier
        // bake made of them.
        for (const fs::path& output : jobs[i].outputs)
            if (!after.emplace(nameWithin(folders.resources, output), outcomes[i].fingerprint).second)
                result.failures.push_back(output.string() + ": made from two sources");
    }
    for (const auto& [name, fingerprint] : before)
        if (!after.contains(name))
            fs::remove(folders.resources / name);
    if (after != before)
        writeStamps(stampFile, after);
    return result;
}

} // namespace tombrelle
