#include "bench/process_memory.hpp"

#include <fstream>
#include <string>

namespace tombrelle {
namespace {

// The line of /proc/self/status that starts with `field`, which is in kB.
double statusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) / 1024;
    return 0;
}

} // namespace

double residentMegabytes() {
    return statusMegabytes("VmRSS:");
}

double peakResidentMegabytes() {
    return statusMegabytes("VmHWM:");
}

} // namespace tombrelle
