// The base of journeys that take place in a run.
#pragma once

#include "core/profile/player.hpp"
#include "core/state/flags.hpp"
#include "harness/journey.hpp"
#include "playtest/bot.hpp"

namespace tombrelle {
class RingField;
}

namespace tombrelle::test {

class RunJourney : public Journey {
protected:
    // Launches with these profile values and the tutorial done, and stops when the first run takes touches.
    void beginRun(const nlohmann::json& profile = nlohmann::json::object());

    // Begins a run in which only this power-up is unlocked, at its top level, and plays until it has been taken.
    void take(PowerupId id);

    // Plays a long run, keen on boosters, in which no jump may miss and the camera must never lose the hero.
    void expectFlawlessRun(std::uint64_t seed, const std::string& device);

    Playtest& game() { return *current; }
    Bot& bot() { return *player; }
    RunFlags& runFlags();
    const RingField& field();

    // Whether the log holds these events in this order, whatever lies between them.
    testing::AssertionResult sentInOrder(std::initializer_list<std::string_view> names);

private:
    Playtest* current = nullptr;
    std::optional<Bot> player;
};

} // namespace tombrelle::test
