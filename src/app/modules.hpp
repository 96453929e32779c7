// Every module of the running game. A layer's modules are one struct, which start_up.cpp builds at its step.
#pragma once

#include "app/back_key.hpp"
#include "app/challenge_modules.hpp"
#include "app/core_modules.hpp"
#include "app/debug_info.hpp"
#include "app/life_cycle.hpp"
#include "app/presentation_modules.hpp"
#include "app/service_modules.hpp"
#include "progression/achievements/achievements_handler.hpp"

namespace tombrelle {

class MainBoard;

struct Modules {
    Modules(Engine& engine, const Platform& platform, BuildSettings settings);

    // Clears the stage first, since what is on it refers to the modules.
    ~Modules();

    // They go in the reverse of this order, so each may refer to those above it.
    CoreModules core;
    DebugInfo debugInfo;
    BackKey backKey;
    PresentationModules presentation;
    ServiceModules services;
    ChallengeModules ladder;
    AchievementsHandler achievements;

    std::optional<LifeCycle> lifeCycle;
    std::unique_ptr<MainBoard> board; // from the end of the splash

    // For what start-up itself waits for and listens to.
    Scope scope;
};

} // namespace tombrelle
