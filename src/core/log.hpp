// Log lines on standard error, and the consistency checks. A release build prints errors only.
#pragma once

#include <fmt/core.h>

#include <source_location>
#include <string_view>
#include <type_traits>

namespace tombrelle {

inline constexpr bool developmentBuild = DEVELOPMENT_BUILD;

// A development build stops with the message when the condition fails. A release build answers false, so that the
// caller can back out: `if (!consistent(width > 0, "width is not > 0")) return;`
bool consistent(bool condition, std::string_view message, std::source_location where = std::source_location::current());

namespace log {

enum class Level { debug, info, warn, error, fatal, off };

// Lines below the level are dropped. It starts at `error`.
void setLevel(Level level);
bool isPrinted(Level level);

void write(Level level, const std::source_location& where, fmt::string_view format, fmt::format_args arguments);

// Prints the call stack at the `info` level.
void traceback(std::source_location where = std::source_location::current());

// A checked format string that remembers where it was written.
template <typename... Arguments>
struct Format {
    consteval Format(const char* text, std::source_location where = std::source_location::current())
        : text(text), where(where) {}

    fmt::format_string<const Arguments&...> text;
    std::source_location where;
};

template <typename... Arguments>
void debug(std::type_identity_t<Format<Arguments...>> format, const Arguments&... arguments) {
    write(Level::debug, format.where, format.text, fmt::make_format_args(arguments...));
}

template <typename... Arguments>
void info(std::type_identity_t<Format<Arguments...>> format, const Arguments&... arguments) {
    write(Level::info, format.where, format.text, fmt::make_format_args(arguments...));
}

template <typename... Arguments>
void warn(std::type_identity_t<Format<Arguments...>> format, const Arguments&... arguments) {
    write(Level::warn, format.where, format.text, fmt::make_format_args(arguments...));
}

template <typename... Arguments>
void error(std::type_identity_t<Format<Arguments...>> format, const Arguments&... arguments) {
    write(Level::error, format.where, format.text, fmt::make_format_args(arguments...));
}

} // namespace log
} // namespace tombrelle
