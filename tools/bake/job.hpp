// A job is one step of baking: some source files in, some resource files out.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tombrelle {

struct BakeFolders {
    std::filesystem::path assets;
    std::filesystem::path resources;
};

struct Job {
    // Every file that the result depends on. A failure is reported under the name of the first.
    std::vector<std::filesystem::path> inputs;
    // Every file that `run` writes. Their folders exist by then. A job that writes nothing runs at every bake.
    std::vector<std::filesystem::path> outputs;
    // Stands for the code of `run`: change it whenever that code gives another result.
    std::string recipe;
    // Runs on any thread, beside other jobs, and throws to fail the build.
    std::function<void()> run;
};

using Jobs = std::vector<Job>;

// Data files, the font and whatever else is used as it is.
Jobs copyJobs(const BakeFolders& folders);
// Single pictures, masks, splash images and the window icon.
Jobs pictureJobs(const BakeFolders& folders);
// Image sheets and their frame tables.
Jobs sheetJobs(const BakeFolders& folders);
// Effects and music, in both formats.
Jobs soundJobs(const BakeFolders& folders);

} // namespace tombrelle
