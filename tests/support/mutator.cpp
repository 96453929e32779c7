/*
 * Damages text byte by byte, or parses it and damages values in the JSON tree, with jsonText
 * choosing between the two. All choices come from the one generator, and each draw moves it on.
 * The same damage therefore comes back only with the same seed and the same calls in the same
 * order.
 */
#include "support/mutator.hpp"

#include <limits>

namespace tombrelle::test {

using nlohmann::json;

namespace {

// The places of every value in the tree, the root first.
void collectPlaces(const json& node, const json::json_pointer& place, std::vector<json::json_pointer>& places) {
    places.push_back(place);
    if (node.is_object())
        for (const auto& [key, child] : node.items())
            collectPlaces(child, place / key, places);
    else if (node.is_array())
        for (std::size_t index = 0; index < node.size(); ++index)
            collectPlaces(node[index], place / index, places);
}

// The numbers sit at the edges of common types: case 6 is the largest signed 64-bit value, and
// case 7 is one below the smallest signed 32-bit one.
json strangeValue(Random& random) {
    switch (random.between(1, 14)) {
    case 1: return nullptr;
    case 2: return random.fraction() < 0.5;
    case 3: return 0;
    case 4: return -1;
    case 5: return 0.5;
    case 6: return std::numeric_limits<std::int64_t>::max();
    case 7: return -2'147'483'649LL;
    case 8: return 1e308;
    case 9: return "";
    case 10: return std::string(5000, 'x');
    case 11: return "../../escaped";
    case 12: return json::array();
    case 13: return json::object();
    default: return json::array({json::array({json::array()})});
    }
}

} // namespace

std::string Mutator::bytes(std::string text) {
    // An erase or a cut at 0 can empty the text, and then there is no position left to draw, so
    // the loop ends early.
    for (int count = random.between(1, 3); count > 0 && !text.empty(); --count) {
        const auto size = static_cast<int>(text.size());
        const auto at = static_cast<std::size_t>(random.between(0, size - 1));
        // Stays within the text and within 64 bytes: at position 90 of 100, the length is 1 to 10.
        const auto length = static_cast<std::size_t>(random.between(1, std::min(size - static_cast<int>(at), 64)));
        switch (random.between(1, 5)) {
        case 1: text[at] = static_cast<char>(text[at] ^ (1 << random.between(0, 7))); break;
        case 2: text.erase(at, length); break;
        case 3: text.insert(at, text.substr(at, length)); break;
        case 4: text.replace(at, length, length, static_cast<char>(random.between(0, 255))); break;
        default: text.resize(at); break;
        }
    }
    return text;
}

json Mutator::value(json tree) {
    for (int count = random.between(1, 3); count > 0; --count) {
        // Collected anew each round, because the round before may have removed or replaced some of
        // these places.
        std::vector<json::json_pointer> places;
        collectPlaces(tree, json::json_pointer(), places);
        const json::json_pointer place = random.pick(places);
        json& chosen = tree[place];
        const bool isRoot = place.empty();
        switch (random.between(1, 4)) {
        // The root has no parent to be removed from, so it falls through to the first later case
        // that suits it: an object root gains a key, a number is replaced.
        case 1:
            if (!isRoot) {
                // Erasing goes through the parent, and leaves chosen referring to nothing, so the
                // case has to break right after it.
                json& parent = tree[place.parent_pointer()];
                if (parent.is_object())
                    parent.erase(place.back());
                else
                    parent.erase(static_cast<std::size_t>(std::stoul(place.back())));
                break;
            }
            [[fallthrough]];
        case 2:
            // An empty array has nothing to double, and as it is not an object either, it ends up
            // replaced by the default case.
            if (chosen.is_array() && !chosen.empty()) {
                chosen.push_back(
                    chosen[static_cast<std::size_t>(random.between(0, static_cast<int>(chosen.size()) - 1))]);
                break;
            }
            [[fallthrough]];
        case 3:
            if (chosen.is_object()) {
                chosen["unexpected"] = strangeValue(random);
                break;
            }
            [[fallthrough]];
        default: chosen = strangeValue(random); break;
        }
    }
    return tree;
}

std::string Mutator::jsonText(const std::string& text) {
    // About three in ten texts are damaged as bytes and may no longer parse. The rest must be
    // valid JSON to begin with, or parse throws, and come out as valid JSON without their original
    // spacing.
    if (random.fraction() < 0.3)
        return bytes(text);
    return value(json::parse(text)).dump();
}

} // namespace tombrelle::test
