// A small seeded generator of the multiply-with-carry kind, which gives the same numbers on every platform.
#pragma once

#include <cstdint>
#include <iterator>

namespace tombrelle {

class Random {
public:
    explicit Random(std::uint64_t seed);

    // In [0, 1).
    double fraction();

    // Whole numbers, both ends included.
    int between(int low, int high);
    int upTo(int high) { return between(1, high); }

    // One element of a list that is not empty.
    template <typename List>
    decltype(auto) pick(List&& list) {
        return list[between(0, static_cast<int>(std::size(list)) - 1)];
    }

    // A generator of its own for one module, so that its draws do not disturb anybody else's.
    Random split();

private:
    std::uint32_t next();

    std::uint64_t state;
};

} // namespace tombrelle
