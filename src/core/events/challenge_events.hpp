// The challenge ladder and its bar.
#pragma once

#include "engine/loop/callback.hpp"
#include "engine/loop/event.hpp"

namespace tombrelle {

// A declaration is enough because this header only names Group by reference; code that uses the
// bar needs the full type.
class Group;

// Being inline, each of these constants is one object for the whole program, however many sources
// include the header.
inline constexpr Event<> eventTypeCheckChallenge{"eventTypeCheckChallenge"};
inline constexpr Event<> eventTypeChallengeSkipped{"eventTypeChallengeSkipped"};
inline constexpr Event<> checkDynamicChallenge{"checkDynamicChallenge"};
inline constexpr Event<> addMissingStars{"addMissingStars"};

struct ChallengeCompleted {
    int value = 0; // how many have been, in all
    bool overwrite = true;

    void describe(Fields& fields) const { fields("value", value)("overwrite", overwrite); }
};
inline constexpr Event<ChallengeCompleted> eventTypeChallengeCompleted{"eventTypeChallengeCompleted"};

// There is no describe here, since the one member is a function and has no value to list.
struct ShowCompletedPopup {
    Callback callback; // when the card has left, or at once when there is none
};
inline constexpr Event<ShowCompletedPopup> showChallengeCompletedPopup{"showChallengeCompletedPopup"};

struct GenerateChallengeBar {
    bool showIt = false;
    bool withPreviousChallenge = false;
    bool noSound = false;
    bool revive = false;
    // Empty unless the sender sets it, and calling an empty std::function throws, so test it
    // first. The bar comes by plain reference, so the callback may change it.
    std::function<void(Group& bar)> callback;

    void describe(Fields& fields) const {
        fields("showIt", showIt)("withPreviousChallenge", withPreviousChallenge)("noSound", noSound)("revive", revive);
    }
};
inline constexpr Event<GenerateChallengeBar> eventTypeGenerateChallengeBar{"eventTypeGenerateChallengeBar"};

struct RegenerateChallengeBar {
    // Stated in the negative, unlike showIt above: left alone, this flag does not hold the bar
    // back, while showIt left alone does not ask for it.
    bool doNotShow = false;

    void describe(Fields& fields) const { fields("doNotShow", doNotShow); }
};
inline constexpr Event<RegenerateChallengeBar> eventTypeRegenerateAndShowChallengeBar{
    "eventTypeRegenerateAndShowChallengeBar"};

struct ShowChallengeWidget {
    bool revive = false;

    void describe(Fields& fields) const { fields("revive", revive); }
};
inline constexpr Event<ShowChallengeWidget> eventTypeShowChallengeWidget{"eventTypeShowChallengeWidget"};

struct HideChallengeWidget {
    Callback callback;
    bool force = false;
    bool skipChallengeMode = false;

    void describe(Fields& fields) const { fields("force", force)("skipChallengeMode", skipChallengeMode); }
};
inline constexpr Event<HideChallengeWidget> eventTypeHideChallengeWidget{"eventTypeHideChallengeWidget"};

} // namespace tombrelle
