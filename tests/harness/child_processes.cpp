/*
 * Forks a child for each body and collects how it ended, singly or as a pool that refills whenever
 * a child ends.
 */
#include "harness/child_processes.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <stdexcept>
#include <vector>

namespace tombrelle::test {

namespace {

pid_t start(const std::function<int()>& body) {
    // Output still buffered here would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0)
        throw std::runtime_error("cannot fork");
    if (child == 0) {
        int status = 1;
        try {
            status = body();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
        }
        // _exit does not flush stdio's buffers.
        std::fflush(nullptr);
        ::_exit(status);
    }
    return child;
}

int statusOf(int waited) {
    // An exit status keeps only the low 8 bits: a body that returns 256 reads as 0.
    return WIFEXITED(waited) ? WEXITSTATUS(waited) : -1;
}

} // namespace

int inChild(const std::function<int()>& body) {
    const pid_t child = start(body);
    int waited = 0;
    while (::waitpid(child, &waited, 0) < 0)
        ;
    return statusOf(waited);
}

std::vector<int> inChildren(int count, int parallel, const std::function<int(int)>& body) {
    std::vector<int> statuses(count, -1);
    std::map<pid_t, int> running;
    int next = 0;
    while (next < count || !running.empty()) {
        // parallel must be at least 1, or nothing starts and the loop never ends.
        while (next < count && std::ssize(running) < parallel) {
            running[start([&body, next] { return body(next); })] = next;
            ++next;
        }
        int waited = 0;
        const pid_t ended = ::waitpid(-1, &waited, 0);
        // A failed wait answers -1, which is no key here, so the loop goes round again.
        if (const auto found = running.find(ended); found != running.end()) {
            statuses[found->second] = statusOf(waited);
            running.erase(found);
        }
    }
    return statuses;
}

} // namespace tombrelle::test
