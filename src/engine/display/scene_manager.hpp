// Opens scenes by name, one at a time, below everything else on the stage.
#pragma once

#include "engine/display/group.hpp"

#include <functional>
#include <map>

namespace tombrelle {

class SceneManager {
public:
    // Fills the scene's view, which is on the stage by then.
    using Create = std::function<void(Group& view)>;

    explicit SceneManager(Group& stage) : stage(stage) {}

    void define(const std::string& name, Create create) { scenes[name] = std::move(create); }
    void gotoScene(const std::string& name);

private:
    Group& stage;
    std::map<std::string, Create> scenes;
    Handle<Group> view;
};

} // namespace tombrelle
