/*
 * Reduces what the game shows to what the monkey needs: a description for fault messages, the
 * objects worth pressing and the star balance. Each function takes a momentary look, so its result
 * is out of date once the game steps.
 */
#include "monkey/screen_reading.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>

namespace tombrelle {

std::string describe(Playtest& game) {
    std::string text =
        fmt::format("at {:.0f} ms, with the buttons {}, the screen shows", game.now(), game.buttonsOn() ? "on" : "off");
    // Objects are not filtered by isOnScreen() here, so the text can name some that pressable()
    // leaves out.
    for (const SeenObject& object : game.look().objects) {
        if (!object.name.empty())
            text += " " + object.name;
        if (!object.text.empty())
            text += fmt::format(" \"{}\"", object.text);
    }
    if (const Dialog* const dialog = game.dialog())
        text +=
            fmt::format("; a dialog \"{}\" \"{}\" [{}]", dialog->title, dialog->text, fmt::join(dialog->buttons, ", "));
    return text;
}

bool isOnScreen(const SeenObject& object, const Screen& screen) {
    const Bounds visible{screen.x, screen.y, screen.x + screen.width, screen.y + screen.height};
    // The centre decides, because that is where the monkey taps; an object partly off the screen
    // can still count.
    return object.alpha > 0.05 && visible.contains(object.bounds.center());
}

std::vector<SeenObject> pressable(Playtest& game) {
    const Screen& screen = game.engine().screen;
    std::vector<SeenObject> named;
    // Keeps the order of the look, which recover() relies on when it searches from the back for
    // the last close button.
    for (const SeenObject& object : game.look().objects)
        if (!object.name.empty() && isOnScreen(object, screen))
            named.push_back(object);
    return named;
}

std::optional<int> shownBalance(const Sight& sight) {
    const SeenObject* const counter = sight.named("starsCounter");
    if (!counter)
        return std::nullopt;
    for (const SeenObject& object : sight.objects) {
        if (object.text.empty() || !counter->bounds.contains(object.bounds.center()))
            continue;
        std::string digits;
        // Dropping all but the digits removes separators: "12,480" reads as 12480.
        std::ranges::copy_if(object.text, std::back_inserter(digits), [](char c) { return std::isdigit(c) != 0; });
        // Nine digits always fit an int, so stoi cannot overflow. Longer or digitless texts are
        // passed over and the search goes on.
        if (!digits.empty() && digits.size() < 10)
            return std::stoi(digits);
    }
    return std::nullopt;
}

} // namespace tombrelle
