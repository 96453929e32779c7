// Shows a dialog as a card in the middle of the screen, and keeps touches from all that lies below.
#pragma once

#include "engine/display/actor.hpp"
#include "host/dialogs/dialog.hpp"

namespace tombrelle {

class Engine;

class DialogView : public Actor {
public:
    DialogView(Engine& engine, const Dialog& dialog, std::function<void(int button)> onPress);

private:
    void addParagraph(const std::string& text, double fontSize, Color color);
    void addIllustration(const Dialog& dialog);
    void addButtons(const std::vector<std::string>& labels);
    void addButton(int number, const std::string& label, Point center, double width);

    Engine& engine;
    std::function<void(int button)> onPress;
    Handle<Group> content;
    double filledHeight = 0;
};

} // namespace tombrelle
