// A profile key is a named constant that knows the type of its value, its default and how it is saved.
#pragma once

#include <string_view>

namespace tombrelle {

enum class Saved {
    always,
    asNumber,    // always, and as 1 or 0 although it is a flag
    onceSet,     // absent from the files until it is set
    notReadBack, // like `onceSet`, but each launch starts without it
};

template <typename Value>
struct ProfileKey {
    std::string_view name;
    Saved saved = Saved::always;
    Value initial{};
};

} // namespace tombrelle
