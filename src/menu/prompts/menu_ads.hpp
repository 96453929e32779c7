// When the publisher's full-screen ad and the banner may show, around the menu's moves.
#pragma once

#include "engine/loop/scope.hpp"

namespace tombrelle {

struct MenuNeeds;
struct ServiceFlags;

class MenuAds {
public:
    MenuAds(const MenuNeeds& needs, Callback onPublisherAdGone);

    // Shows the publisher's ad as soon as it has loaded, at most once in a launch.
    void checkMoxbury();
    void stopPolling() { poll.cancel(); }

    void atRunStart();
    void afterRun();

private:
    void endPublisherAd();
    void showBanner();
    bool tutorialCompleted() const;

    const MenuNeeds& needs;
    Callback onPublisherAdGone;
    ServiceFlags& flags;
    Dispatcher& events;
    Scope scope;
    Timer poll;
};

} // namespace tombrelle
