#include "services/shop/shop_screen.hpp"

#include "core/events/ad_events.hpp"
#include "presentation/buttons/back_arrow.hpp"
#include "presentation/stars/currency_widget.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {
namespace {

constexpr double titleInset = 60;
constexpr double roomForArrow = 190;  // on either side, since the title stands in the middle
constexpr double clearOfCounter = 10; // between the title's right end and the stars counter's figure

// Shares of the screen's height, from its centre.
constexpr double aboveFirstRow = -0.436;
constexpr double lowestVideoButton = 0.435;

} // namespace

ShopScreen::ShopScreen(ShopNeeds shopNeeds, PopupOptions options, const ShopLayout& layout)
    : PopupScreen(shopNeeds.toolkit, std::move(options), {}), needs(std::move(shopNeeds)), colors(toolkit),
      layout(layout) {
    const Screen& screen = toolkit.screen;
    const Stagger::Turn firstInLastOut{.in = 0, .out = rowCount + 1};

    auto& arrow = add<BackArrow>(toolkit, [this] { close(); });
    colors.add(arrow);
    stagger.slide(arrow, {.from = arrow.outPosition, .rest = arrow.inPosition}, firstInLastOut);

    // A wider screen leaves a title more room beside the arrow than beside the counter, which keeps to the corner.
    const double besideCounter = starsCounterFigureLeft(toolkit) - clearOfCounter - screen.center.x;
    Text& title = toolkit.addText(
        *this, layout.title,
        {.fontSize = layout.titleSize, .maxWidth = std::min(screen.width - 2 * roomForArrow, 2 * besideCounter)});
    colors.add(title, shades::menu);
    stagger.slide(title, {.from = {screen.center.x, screen.y - title.height()}, .rest = {screen.center.x, titleY()}},
                  firstInLastOut);
}

double ShopScreen::titleY() const {
    return toolkit.screen.y + titleInset;
}

double ShopScreen::rowY(int number) const {
    const Screen& screen = toolkit.screen;
    return screen.center.y + aboveFirstRow * screen.height + layout.rowsOffset + number * layout.rowHeight;
}

// The rows' end line, or the lower edge of the video button on it while that shows, since the banner would cover
// half of it. The shop is still out of sight, and stands at the origin.
double ShopScreen::lowestEdge() const {
    double lowest = endLine();
    if (videoButton && videoButton->isVisible)
        lowest = std::max(lowest, videoButton->y + videoButton->height() / 2);
    return lowest;
}

void ShopScreen::place(ShopRow& row) {
    rows.emplace_back(row);
    const int number = static_cast<int>(rows.size());
    const Point rest{toolkit.screen.center.x, rowY(number)};
    const Point across{toolkit.screen.width, 0};
    stagger.slide(row, {.from = rest - across, .rest = rest, .exit = rest + across},
                  {.in = number, .out = rowCount + 1 - number});
}

void ShopScreen::addVideoButton(VideoOffer offer) {
    if (!needs.isIncentivizedAvailable())
        return;
    const Screen& screen = toolkit.screen;
    videoButton = add<ShopVideoButton>(needs, std::move(offer));
    videoButton->moveTo({screen.center.x, std::min(endLine(), screen.center.y + lowestVideoButton * screen.height)});
    colors.add(*videoButton);
    stagger.fade(*videoButton, {.in = rowCount + 1, .out = 0});
}

void ShopScreen::animateUIHue() {
    if (!screenShown())
        return;
    colors.repaint();
    for (const Handle<ShopRow>& row : rows)
        row->animateUIHue();
}

void ShopScreen::moveIn(Callback onEnded) {
    const BannerRoom& banner = toolkit.bannerRoom;
    hidBanner = !banner.bannerDisplayed || banner.height() > toolkit.screen.bounds().yMax - lowestEdge();
    if (hidBanner)
        events.dispatch(eventTypeHideBanner);

    CurrencyWidgetShow counter = counterOptions();
    counter.time = Stagger::moveTime;
    counter.fromRight = true;
    events.dispatch(currencyWidgetShow, counter);

    animateUIHue();
    stagger.moveIn(scope, std::move(onEnded));
}

void ShopScreen::moveOut(Callback onEnded) {
    events.dispatch(currencyWidgetHide, {.time = Stagger::moveTime, .delay = (rowCount + 1) * Stagger::stepTime});
    stagger.moveOut(scope, std::move(onEnded));
}

void ShopScreen::onShown(const Callback& showCallback) {
    if (videoButton)
        videoButton->startPulse();
    PopupScreen::onShown(showCallback);
}

void ShopScreen::onClosing() {
    if (videoButton)
        videoButton->settleCounter();
}

void ShopScreen::onClosed() {
    // Once more, since a video's answer may have come while the shop was on its way out.
    if (videoButton)
        videoButton->settleCounter();
    if (hidBanner && toolkit.bannerRoom.bannerDisplayed)
        events.dispatch(eventTypeShowBanner);
}

} // namespace tombrelle
