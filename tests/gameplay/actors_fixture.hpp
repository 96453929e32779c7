// What the tests of the character, the hero, the pickups, the tutorial and the revive offer share.
#pragma once

#include "support/test_toolkit.hpp"

#include <gtest/gtest.h>

namespace tombrelle::test {

class ActorsFixture : public testing::Test, public TestToolkit {
protected:
    ActorsFixture() {
        events.observe([this](const SentEvent& event) { ++sent[event.key]; });
    }
    ~ActorsFixture() override { events.observe({}); }

    template <typename Payload>
    int timesSent(const Event<Payload>& event) {
        return sent[event.key];
    }

    // All of that type below a group, bottom first.
    template <typename Object>
    static std::vector<Object*> all(const Group& group) {
        std::vector<Object*> found;
        for (const auto& child : group.children()) {
            if (auto* object = dynamic_cast<Object*>(child.get()))
                found.push_back(object);
            if (const auto* inner = dynamic_cast<const Group*>(child.get()))
                std::ranges::copy(all<Object>(*inner), std::back_inserter(found));
        }
        return found;
    }

    const CharacterDefinition& defaultCharacter = *characters.getCharacterDataById(defaultCharacterId);

private:
    std::map<std::uint64_t, int> sent;
};

} // namespace tombrelle::test
