// How much memory this process holds, as the system counts it: the pages that are really in memory.
#pragma once

namespace tombrelle {

double residentMegabytes();
double peakResidentMegabytes(); // the most since the process started

} // namespace tombrelle
