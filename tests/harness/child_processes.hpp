// Runs pieces of a test in processes of their own, so that one may die as a phone ends an app while the test looks on.
#pragma once

#include <functional>

namespace tombrelle::test {

// Forks, runs `body` in the child and waits for it; answers its exit status, or -1 when a signal ended it. The
// child leaves with `_exit`: no destructor of the test runs twice. A process with threads must not call this.
int inChild(const std::function<int()>& body);

// Runs `body` for each number below `count`, each in a child, with at most `parallel` of them at a time. Answers
// their exit statuses.
std::vector<int> inChildren(int count, int parallel, const std::function<int(int)>& body);

} // namespace tombrelle::test
