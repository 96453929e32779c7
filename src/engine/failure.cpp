#include "engine/failure.hpp"

#include <fmt/core.h>

#include <cstdlib>

namespace tombrelle {

void panic(std::string_view message, std::source_location where) {
    fmt::print(stderr, "{}:{}: {}\n", where.file_name(), where.line(), message);
    std::abort();
}

} // namespace tombrelle
