// A white pill with an icon and a text. It looks the same while pressed.
#pragma once

#include "presentation/buttons/button.hpp"

namespace tombrelle {

struct SegmentedOptions {
    std::string name;
    std::string icon;
    Color iconColor = Color::black();
    std::string text;
    double fontSize = 32;
    double textPadding = 10;
    double middleOversize = 0;
    std::optional<Bounds> enlargement; // a further area that takes touches
    Callback callback;
};

class SegmentedButton : public Button {
public:
    SegmentedButton(Toolkit& toolkit, const SegmentedOptions& options);
};

} // namespace tombrelle
