// The frame that the two shops share: a back arrow, a title, five rows that slide through, a video button under them
// and the stars counter above. It stands at the origin.
#pragma once

#include "core/events/stars_events.hpp"
#include "core/language/language_text.hpp"
#include "presentation/motion/stagger.hpp"
#include "presentation/screens/popup_screen.hpp"
#include "services/shop/shop_row.hpp"
#include "services/shop/shop_video_button.hpp"

namespace tombrelle {

struct ShopLayout {
    TextKey title;
    double titleSize = 0;
    double rowHeight = 0;
    double rowsOffset = 0; // moves all the rows down
};

class ShopScreen : public PopupScreen {
public:
    void animateUIHue();

protected:
    static constexpr int rowCount = 5;

    ShopScreen(ShopNeeds needs, PopupOptions options, const ShopLayout& layout);

    // Below those added before.
    template <std::derived_from<ShopRow> Row, typename... Arguments>
    Row& addRow(Arguments&&... arguments) {
        Row& row = add<Row>(toolkit, static_cast<int>(rows.size()) + 1, std::forward<Arguments>(arguments)...);
        place(row);
        return row;
    }

    // There is none unless a video is ready now.
    void addVideoButton(VideoOffer offer);

    // How the stars counter looks and acts above this shop.
    virtual CurrencyWidgetShow counterOptions() = 0;

    // An override has to call these.
    void moveIn(Callback onEnded) override;
    void moveOut(Callback onEnded) override;
    void onShown(const Callback& showCallback) override;
    void onClosing() override;
    void onClosed() override;

    double titleY() const;

    const ShopNeeds needs;
    RecolorList colors;
    Stagger stagger;

private:
    void place(ShopRow& row);
    double rowY(int number) const;
    double endLine() const { return rowY(rowCount + 1); }
    double lowestEdge() const;

    ShopLayout layout;
    std::vector<Handle<ShopRow>> rows;
    Handle<ShopVideoButton> videoButton;
    bool hidBanner = false;
};

} // namespace tombrelle
