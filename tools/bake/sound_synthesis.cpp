/*
 * Runs the `csound` program to turn an orchestra into stereo samples. The input, the recording and
 * the log live in a scratch folder that lasts as long as the call. The child process writes the
 * recording there, and its exit status and the number of samples read back decide whether the call
 * succeeded.
 */
#include "sound_synthesis.hpp"

#include "files.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sndfile.hh>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace tombrelle {

namespace fs = std::filesystem;

namespace {

// Each call owns a folder of its own, so parallel jobs don't overwrite each other's files. Copying
// is ruled out because both copies would delete the same folder.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string name = fs::temp_directory_path() / "tombrelle-sound-XXXXXX";
        // `mkdtemp` replaces the X's within the string, so the path is taken from it only
        // afterwards.
        if (mkdtemp(name.data()) == nullptr)
            throw std::system_error(errno, std::generic_category(), "cannot make a scratch folder");
        path = name;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        // The overload with an error code doesn't report failure by throwing, which in a
        // destructor would end the program.
        fs::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    fs::path operator/(const char* name) const { return path / name; }

private:
    fs::path path;
};

// Runs a command with all it prints going to `log`, and tells whether it succeeded.
bool runCommand(std::vector<std::string> words, const fs::path& log) {
    // The extra element stays null and ends the argument list. The pointers lead into `words`,
    // which must stay unchanged until the child has started.
    std::vector<char*> arguments(words.size() + 1);
    for (std::size_t i = 0; i < words.size(); ++i)
        arguments[i] = words[i].data();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    // Must follow the opening of the log. Both streams then share one file position and don't
    // overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // `posix_spawnp` returns its error number instead of setting `errno`.
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "cannot start " + words.front());

    int status = 0;
    // A child ended by a signal counts as failed too.
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

std::vector<float> synthesise(const std::string& orchestra, double seconds) {
    // Csound stops at a whole control period, which may fall short of the exact end.
    constexpr double spareSeconds = 0.01;

    const ScratchFolder scratch;
    writeWholeFile(scratch / "sound.orc", orchestra);
    // `f 0` plays nothing but keeps Csound running until the given time, 4.01 for a sound of 4
    // seconds. The notes themselves are already part of the orchestra text.
    writeWholeFile(scratch / "sound.sco", fmt::format("f 0 {}\n", seconds + spareSeconds));
    const bool succeeded =
        runCommand({"csound", "--nodisplays", "--messagelevel=0", "-+msg_color=0", "--wave", "--format=float", "-o",
                    scratch / "sound.wav", scratch / "sound.orc", scratch / "sound.sco"},
                   scratch / "log");

    const sf_count_t frames = std::lround(seconds * soundSampleRate);
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    SndfileHandle recording(scratch / "sound.wav");
    // Reads exactly the requested length, which leaves out the spare time. A recording that is too
    // short fails even if Csound reported success. The log is read into the message before the
    // scratch folder goes.
    if (!succeeded || recording.read(samples.data(), std::ssize(samples)) != std::ssize(samples))
        throw std::runtime_error("csound failed:\n" + readWholeFile(scratch / "log"));
    return samples;
}

} // namespace tombrelle
