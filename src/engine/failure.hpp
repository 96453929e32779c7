// The two ways in which the engine gives up: a broken resource file, and a programming error.
#pragma once

#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tombrelle {

// A file is missing or malformed. `what` is one line that names the file and the fault, whatever the file's name or
// the text that the fault quotes from it holds: a line break or another control character shows as an escape.
class ResourceError : public std::runtime_error {
public:
    ResourceError(const std::string& file, const std::string& fault);
};

// Prints the message and aborts, in every build.
[[noreturn]] void panic(std::string_view message, std::source_location where = std::source_location::current());

} // namespace tombrelle
