// Tombrelle on the desktop.

#include "host/host_memory.hpp"
#include "host/window/game_window.hpp"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

// Sets the allocator's thresholds before anything else, then reads the options and plays in a
// window unless only the help was wanted, which still counts as success. A standard exception from
// any of these later steps is printed to stderr and gives a failing exit code.
int main(int argumentCount, char** arguments) {
    using namespace tombrelle;
    returnLargeBlocksToTheSystem();
    try {
        LaunchOptions options;
        bool traceEvents = false;
        CLI::App commandLine("Hop outward across the turning rings before the core swallows them.\n"
                             "Click or press the space bar to jump; Escape goes back.",
                             "tombrelle");
        addLaunchOptions(commandLine, options);
        commandLine.add_flag("--trace", traceEvents, "Print the name of every event");
        if (parseCommandLine(commandLine, argumentCount, arguments))
            playInWindow(options, traceEvents);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tombrelle: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
