#include "engine/random.hpp"

namespace tombrelle {

namespace {

// With this multiplier the generator repeats after about 2^63 numbers.
constexpr std::uint64_t multiplier = 4294957665;

// Neighbouring seeds would otherwise give related numbers.
std::uint64_t scrambled(std::uint64_t seed) {
    for (int round = 0; round < 3; ++round) {
        seed = seed * 0x9e3779b97f4a7c15 + 1;
        seed ^= seed >> 29;
    }
    return seed;
}

} // namespace

// The carry in the upper half has to stay below the multiplier, and a state of 0 would never change.
Random::Random(std::uint64_t seed) : state(scrambled(seed) >> 1 | 1) {}

std::uint32_t Random::next() {
    state = multiplier * (state & 0xffffffff) + (state >> 32);
    return static_cast<std::uint32_t>(state);
}

double Random::fraction() {
    return next() / 4294967296.0;
}

int Random::between(int low, int high) {
    return low + static_cast<int>(fraction() * (static_cast<double>(high) - low + 1));
}

Random Random::split() {
    const std::uint64_t upper = next();
    return Random(upper << 32 | next());
}

} // namespace tombrelle
