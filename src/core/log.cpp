/*
 * Prints log lines on standard error through a single spdlog logger, and holds the consistency
 * check and the printing of the call stack. Every line passes through log::write, which drops it
 * unless both the kind of build and the level set at run time let it through. The stack printer
 * sends its lines the same way, under the place of its caller.
 */
#include "core/log.hpp"

#include "engine/failure.hpp"

#include <backtrace.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>

namespace tombrelle {
namespace {

struct LevelInfo {
    spdlog::level::level_enum level;
    std::string_view name;
};

// The level's value is the index into the table, so the rows must stay in the order of log::Level:
// `warn` is 2 and finds "WARN". The row for `off` has no name because it serves setLevel.
LevelInfo infoOf(log::Level level) {
    constexpr std::array<LevelInfo, 6> levels{{{spdlog::level::debug, "DEBUG"},
                                               {spdlog::level::info, "INFO"},
                                               {spdlog::level::warn, "WARN"},
                                               {spdlog::level::err, "ERROR"},
                                               {spdlog::level::critical, "FATAL"},
                                               {spdlog::level::off, ""}}};
    return levels[static_cast<std::size_t>(level)];
}

// There is one standard error to a process, and so one logger.
spdlog::logger& console() {
    static spdlog::logger logger = [] {
        spdlog::logger made("tombrelle", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        // The pattern is the bare message, since log::write puts the time, level and place into
        // the line itself.
        made.set_pattern("%v");
        made.set_level(spdlog::level::err);
        return made;
    }();
    return logger;
}

// Set while the program's statics are initialised. The steady clock keeps the ages in the log from
// jumping when the system time is changed.
const auto launch = std::chrono::steady_clock::now();

// One program, one reading of its debug information, which the reader keeps for the life of the process.
backtrace_state* debugInformation() {
    // The first null lets libbacktrace find the executable by itself. The 0 says that the state is
    // not shared, so two threads must not use it at once.
    static backtrace_state* const state = backtrace_create_state(nullptr, 0, nullptr, nullptr);
    return state;
}

std::string shortName(const char* file) {
    return std::filesystem::path(file).stem().string();
}

} // namespace

bool consistent(bool condition, std::string_view message, std::source_location where) {
    if (developmentBuild && !condition)
        panic(message, where);
    return condition;
}

void log::setLevel(Level level) {
    console().set_level(infoOf(level).level);
}

bool log::isPrinted(Level level) {
    // Both conditions must hold. In a release build setLevel(Level::debug) still leaves `warn`
    // out, and setLevel(Level::off) silences errors as well.
    return (developmentBuild || level >= Level::error) && console().should_log(infoOf(level).level);
}

void log::write(Level level, const std::source_location& where, fmt::string_view format, fmt::format_args arguments) {
    // Tested before the formatting, so that a dropped line does not pay for it.
    if (!isPrinted(level))
        return;
    const auto age = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - launch);
    // A line reads like "1532 ERROR language:91 message", with the age in milliseconds. The
    // message is formatted beforehand and passed as an argument, so braces in it are not taken for
    // placeholders.
    console().log(infoOf(level).level, "{} {} {}:{} {}", age.count(), infoOf(level).name, shortName(where.file_name()),
                  where.line(), fmt::vformat(format, arguments));
}

void log::traceback(std::source_location where) {
    if (!isPrinted(Level::info))
        return;
    // One line for each level of the call stack below this one, with its source and line where the program has them.
    struct Walk {
        const std::source_location& where;
        int level = 0;
    } walk{where};
    // The library takes a plain function pointer, so the lambda cannot capture, and the walk's
    // state comes in through `data`.
    const auto onLevel = [](void* data, std::uintptr_t, const char* file, int line, const char*) {
        Walk& walk = *static_cast<Walk*>(data);
        ++walk.level;
        if (file) {
            const std::string source = shortName(file);
            write(Level::info, walk.where, "[{}]:{}", fmt::make_format_args(source, line));
        } else {
            write(Level::info, walk.where, "{} C function", fmt::make_format_args(walk.level));
        }
        // Zero lets the walk go on to the next level; another value would end it.
        return 0;
    };
    const auto onFailure = [](void*, const char*, int) {};
    // The 1 skips the frame of traceback itself.
    backtrace_full(debugInformation(), 1, onLevel, onFailure, &walk);
}

} // namespace tombrelle
