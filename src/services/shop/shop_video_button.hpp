// The button under a shop's rows that pays stars for a video watched to its end.
#pragma once

#include "presentation/buttons/button.hpp"
#include "services/shop/shop_needs.hpp"

#include <string>

namespace tombrelle {

struct VideoAnswer;

struct VideoOffer {
    std::string placement;           // the shop's name in the analytics
    bool announcesBalance = false;   // to the achievements and whoever else follows it
    std::function<bool()> isOfUse{}; // when set and answering false, the button hides
};

class ShopVideoButton : public Button {
public:
    ShopVideoButton(ShopNeeds needs, VideoOffer offer);

    // It beats until its first tap.
    void startPulse();

    // For a shop that closes: the counter is left with the true balance, and listening.
    void settleCounter();

private:
    void addCaption();
    void watchVideo();
    void onAnswer(const VideoAnswer& answer);
    void pay();
    void hideWhenOfNoUse(bool mayComeBack);

    ShopNeeds needs;
    VideoOffer offer;
    Scope& heartbeat = makeScope();
    Scope& waitingForVideo = makeScope();
    Timer untilCount;
    bool wasTapped = false;
    bool counterIsMuted = false;
};

} // namespace tombrelle
