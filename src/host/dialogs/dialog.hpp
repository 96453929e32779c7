// What one of the host's own dialogs says and offers: an alert, a share sheet, an ad or a store sheet.
#pragma once

#include "engine/geometry.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tombrelle {

class Group;

struct Dialog {
    static constexpr int dismissed = 0;

    std::string title;
    std::string text;
    std::vector<std::string> buttons;

    // Called once the dialog has closed, with the button counted from 1, or `dismissed` after the back key.
    std::function<void(int button)> onAnswer;

    // Fills a group that lies between the title and the text, with its origin in the middle of the room it may take.
    std::function<void(Group& group, Size room)> illustrate;
    double illustrationHeight = 340;

    bool fullScreen = false; // hides the game instead of dimming it

    // The answer that the dialog gives by itself when nobody else has answered it in time.
    struct Timeout {
        double time = 0;
        int answer = dismissed;
    };
    std::optional<Timeout> timeout;
};

} // namespace tombrelle
