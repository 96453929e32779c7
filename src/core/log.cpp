#include "core/log.hpp"

#include "engine/failure.hpp"

#include <execinfo.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace tombrelle {
namespace {

struct LevelInfo {
    spdlog::level::level_enum level;
    std::string_view name;
};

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
        made.set_pattern("%v");
        made.set_level(spdlog::level::err);
        return made;
    }();
    return logger;
}

const auto launch = std::chrono::steady_clock::now();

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
    return (developmentBuild || level >= Level::error) && console().should_log(infoOf(level).level);
}

void log::write(Level level, const std::source_location& where, fmt::string_view format, fmt::format_args arguments) {
    if (!isPrinted(level))
        return;
    const auto age = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - launch);
    console().log(infoOf(level).level, "{} {} {}:{} {}", age.count(), infoOf(level).name,
                  std::filesystem::path(where.file_name()).stem().string(), where.line(),
                  fmt::vformat(format, arguments));
}

void log::traceback(std::source_location where) {
    if (!isPrinted(Level::info))
        return;
    std::array<void*, 32> frames{};
    const int count = backtrace(frames.data(), frames.size());
    const std::unique_ptr<char*[], decltype(&std::free)> names(backtrace_symbols(frames.data(), count), &std::free);
    for (int frame = 1; names && frame < count; ++frame)
        write(Level::info, where, "[{}]:{}", fmt::make_format_args(names[frame], frame));
}

} // namespace tombrelle
