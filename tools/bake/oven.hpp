// Brings the resource folder up to date by running, in parallel, only the jobs whose sources have changed.
#pragma once

#include "job.hpp"

namespace tombrelle {

struct BakeResult {
    int jobsRun = 0;
    std::vector<std::string> failures;
};

// What each resource was made from is remembered beside the folder, in `<resources>.stamps`. Stamps depend on
// content and relative paths alone, so a baked folder stays valid when it is moved or its sources are touched.
// Resources that no job makes any more are deleted.
BakeResult bake(const Jobs& jobs, const BakeFolders& folders);

} // namespace tombrelle
