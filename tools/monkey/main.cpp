// Lets the monkey play one seed after another, and prints a line of JSON for each. Exits with 1 when a rule broke.

#include "host/devices.hpp"
#include "monkey/monkey.hpp"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <iostream>

namespace tombrelle {

namespace {

// The command line fills this once. For each seed, play() copies the monkey's options and sets the
// device, start and game time from the fields below.
struct Choices {
    MonkeyOptions monkey;
    int seeds = 1;
    std::string device = "all";
    std::string profile = "all";
    double minutes = 10;
};

// "all" takes turns by seed, so that a range of seeds covers every device and every kind of player.
template <typename List>
auto byTurn(const List& list, std::uint64_t seed, std::size_t stride = 1) {
    // With a stride of 1 the choice changes at each seed: of three items, seed 7 takes index 1.
    // With a stride of four, seeds 4 to 7 all take index 1. The list must not be empty, since its
    // size is the divisor.
    return list[(seed / stride) % std::size(list)];
}

nlohmann::json toJson(const MonkeyOptions& options, const MonkeyReport& report) {
    // Dividing milliseconds by 600 gives hundredths of a minute, which are rounded and scaled
    // back: 90,500 ms becomes 151 hundredths, printed as 1.51.
    nlohmann::json line{{"seed", options.seed},
                        {"device", options.device},
                        {"profile", nameOf(options.start)},
                        {"gameMinutes", std::round(report.gameTime / 600) / 100},
                        {"pranks", report.pranks},
                        {"restarts", report.restarts},
                        {"runsTaken", report.runsTaken}};
    // These keys are present only after a fault, so a reader can tell a failed seed by the key
    // alone.
    if (report.fault) {
        line["fault"] = *report.fault;
        line["lastPranks"] = report.lastPranks;
        line["lastLog"] = report.lastLog;
    }
    return line;
}

int play(const Choices& choices) {
    const std::vector<std::string> devices = deviceNames();
    const auto starts = std::to_array({ProfileStart::fresh, ProfileStart::middling, ProfileStart::finished});

    int faults = 0;
    double minutes = 0;
    for (int index = 0; index < choices.seeds; ++index) {
        // A new copy for each seed, so that the additions and choices below start from the command
        // line's values and do not pile up.
        MonkeyOptions options = choices.monkey;
        options.seed += index;
        options.gameTime = choices.minutes * 60'000;
        options.device = choices.device == "all" ? byTurn(devices, options.seed) : choices.device;
        // The stride is the number of devices, so the start changes only after a full round of
        // them, and every pairing comes up within three rounds. Without it, both choices would
        // move in step and some pairings might never occur. An unknown name throws before the
        // first seed is played.
        if (choices.profile == "all")
            options.start = byTurn(starts, options.seed, devices.size());
        else if (const auto start = profileStartNamed(choices.profile))
            options.start = *start;
        else
            throw std::invalid_argument("the profile is one of new, middling, finished, all");

        const MonkeyReport report = Monkey(options).play();
        faults += report.fault ? 1 : 0;
        minutes += report.gameTime / 60'000;
        // The flush puts each result out before the next seed begins, so a crash later on does not
        // take it along.
        std::cout << toJson(options, report).dump() << std::endl;
    }
    std::cout << nlohmann::json{{"seeds", choices.seeds}, {"faults", faults}, {"gameHours", minutes / 60}}.dump()
              << std::endl;
    return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

} // namespace tombrelle

int main(int argumentCount, char** arguments) {
    using namespace tombrelle;
    try {
        Choices choices;
        CLI::App commandLine("Plays Tombrelle at random and checks that it holds together.", "monkey");
        commandLine.add_option("--seed", choices.monkey.seed, "The first seed")->type_name("N");
        commandLine.add_option("--seeds", choices.seeds, "How many seeds, one after the other")->type_name("N");
        commandLine.add_option("--device", choices.device, "A device, or all of them by turns")->type_name("NAME");
        commandLine.add_option("--profile", choices.profile, "new, middling, finished, or all by turns")
            ->type_name("NAME");
        commandLine.add_option("--minutes", choices.minutes, "Game time for each seed")->type_name("N");
        commandLine.add_flag("--trace", choices.monkey.trace, "Prints each prank before it is played");
        if (!parseCommandLine(commandLine, argumentCount, arguments))
            return EXIT_SUCCESS;
        return play(choices);
    } catch (const std::exception& error) {
        // Errors go to standard error, which leaves standard output to the JSON lines. The code 2
        // sets a failed start or a bad argument apart from a broken rule, which play() reports
        // with 1.
        fmt::print(stderr, "monkey: {}\n", error.what());
        return 2;
    }
}
