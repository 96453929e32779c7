// Damages files and answers the way that disks, older versions and careless servers do, from a seed, so that any
// failure can be had again.
#pragma once

#include "engine/random.hpp"

#include <nlohmann/json.hpp>

#include <string>

namespace tombrelle::test {

class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random(seed) {}

    // A flipped byte, a stretch removed, doubled or replaced, or a cut, one to three times.
    std::string bytes(std::string text);

    // One to three values anywhere in the tree given another type or an extreme, removed, or doubled.
    nlohmann::json value(nlohmann::json json);

    // Either of the two, on the text of a JSON document.
    std::string jsonText(const std::string& text);

    Random random;
};

} // namespace tombrelle::test
