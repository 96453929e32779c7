/*
 * Looks the scene up before removing the old view, so that an unknown name panics with the stage
 * untouched.
 */
#include "engine/display/scene_manager.hpp"

namespace tombrelle {

void SceneManager::gotoScene(const std::string& name) {
    const auto scene = scenes.find(name);
    if (scene == scenes.end())
        panic("there is no scene named " + name);
    view.remove();
    view = stage.add<Group>();
    view->toBack();
    scene->second(*view);
}

} // namespace tombrelle
