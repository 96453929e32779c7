// Reads one command per line, and answers each with one line of JSON.

#include "engine/json_file.hpp"
#include "playtest/commands.hpp"
#include "playtest/playtest.hpp"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <iostream>

namespace tombrelle {

namespace {

// Anything but an object is refused here, because the profile's values are looked up and added by
// name later.
nlohmann::json readProfile(const std::filesystem::path& file) {
    return readJsonFile(file, [](const nlohmann::json& values) {
        if (!values.is_object())
            throw std::runtime_error("is not a JSON object");
        return values;
    });
}

// The options are bound by reference and filled in during parsing, so `options` must stay in place
// until then. The profile file is read at that time too.
void addOptions(CLI::App& commandLine, PlaytestOptions& options) {
    addLaunchOptions(commandLine, options.launch);
    commandLine.add_option("--seed", options.seed, "Seeds every random source")->type_name("N");
    commandLine.add_option("--now", options.now, "The Unix time at launch")->type_name("SECONDS");
    commandLine
        .add_option_function<std::string>(
            "--profile", [&options](const std::string& file) { options.profile = readProfile(file); },
            "A JSON object of profile values, saved before launch")
        ->type_name("FILE");
    commandLine.add_option("--audio", options.audioFile, "Writes the mix")->type_name("FILE.wav");
    commandLine.footer("Commands:\n" + describeCommands());
}

// Answers whether the game ran without a fault of its own, and names the fault when it did not.
bool hasRun(const Playtest& game) {
    if (game.gameFault())
        fmt::print(stderr, "playtest: the game did not run: {}\n", *game.gameFault());
    return !game.gameFault();
}

// Answers lines until a quit succeeds or the input ends, and tells whether the game ran without a
// fault.
bool serve(Playtest& game) {
    for (std::string line; std::getline(std::cin, line);) {
        std::string command;
        // A blank line gets no answer at all, so a driver must not wait for one.
        if (!(std::istringstream(line) >> command))
            continue;
        // Text that is not valid UTF-8 gets replacement characters, where `dump` would throw by
        // default. `endl` flushes, so that a driver on a pipe sees the answer before it sends the
        // next command.
        std::cout << runCommand(game, line).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
        // The name alone is not enough: "quit now" fails on its word count, the game lives on and
        // so does the loop.
        if (command == "quit" && game.host().hasExited())
            return hasRun(game);
    }
    game.quit();
    return hasRun(game);
}

} // namespace

} // namespace tombrelle

int main(int argumentCount, char** arguments) {
    using namespace tombrelle;
    try {
        // `shot` needs graphics, since `picture` throws without them.
        PlaytestOptions options{.graphics = true};
        CLI::App commandLine("Plays Tombrelle without a window, by commands on standard input.", "playtest");
        addOptions(commandLine, options);
        // False means there is no game to play, yet it is not a failure.
        if (parseCommandLine(commandLine, argumentCount, arguments)) {
            Playtest game(std::move(options));
            return serve(game) ? EXIT_SUCCESS : EXIT_FAILURE;
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
