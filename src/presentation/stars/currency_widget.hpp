// The stars counter in the top-right corner. Events slide it in and out and tell it what to show.
#pragma once

#include "core/events/stars_events.hpp"
#include "engine/display/image.hpp"
#include "presentation/buttons/button.hpp"
#include "presentation/screens/popup_screen.hpp"
#include "presentation/widgets/accurate_counter.hpp"

namespace tombrelle {

// Builds the stars shop on the stage and shows it.
using OpenStarsShop = std::function<void(PopupOptions)>;

// How far left the counter's figure reaches once it has come in, however large the balance: the titles beside it keep
// to the left of this.
double starsCounterFigureLeft(const Toolkit& toolkit);

class CurrencyWidget : public Button {
public:
    CurrencyWidget(Toolkit& toolkit, int currencyAmount, OpenStarsShop openStarsShop);

private:
    void show(const CurrencyWidgetShow& request);
    void hide(const CurrencyWidgetHide& request);
    void slide(Point goal, double time, double delay, Ease ease);
    Point inPosition() const;
    Point outPosition() const;

    void animateUpdate(const AnimateUpdateCurrency& update);
    void countTo(int amount, std::optional<double> duration);
    void onCountEnded();

    void onPressed();

    OpenStarsShop openStarsShop;
    AccurateCounter& number;
    Image& icon;
    CurrencyWidgetShow latestShow;
    int currencyAmount;
    bool listening = true;
    bool owesUnlock = false;
};

} // namespace tombrelle
