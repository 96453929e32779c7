/*
 * Words the engine's two kinds of failure: an exception whose text stays on one line, and a
 * message on stderr followed by an abort.
 */
#include "engine/failure.hpp"

#include <fmt/core.h>

#include <cstdlib>

namespace tombrelle {

namespace {

std::string oneLine(std::string_view text) {
    std::string line;
    for (const char c : text) {
        // Where char is signed, the bytes of UTF-8 letters are negative and would pass for control
        // characters. A byte of 0x1b is written as \x1b.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n')
            line += "\\n";
        else if (c == '\r')
            line += "\\r";
        else if (c == '\t')
            line += "\\t";
        else if (byte < 0x20 || byte == 0x7f)
            line += fmt::format("\\x{:02x}", byte);
        else
            line += c;
    }
    return line;
}

} // namespace

ResourceError::ResourceError(const std::string& file, const std::string& fault)
    : std::runtime_error(oneLine(file) + ": " + oneLine(fault)) {}

void panic(std::string_view message, std::source_location where) {
    fmt::print(stderr, "{}:{}: {}\n", where.file_name(), where.line(), message);
    std::abort();
}

} // namespace tombrelle
