// The panel with the sound and music switches, the publisher's pages and the purchases.
#pragma once

#include "core/language/language_text.hpp"
#include "core/profile/profile_key.hpp"
#include "presentation/recolor_list.hpp"
#include "presentation/screens/pop_in_screen.hpp"

namespace tombrelle {

class Image;
struct MenuNeeds;

class SettingsScreen : public PopInScreen {
public:
    explicit SettingsScreen(const MenuNeeds& needs);

private:
    void addCloseControl(Point corner);

    // Each is given the top of its row, and answers the bottom.
    double addToggles(double top);
    double addLinkRows(double top);
    double addBox(double top, std::string name, TextKey label, double textShare, Callback action);

    Image& addToggle(const std::string& kind, const ProfileKey<bool>& key, std::function<void(bool on)> onSwitched);
    Button& addLinkRow(std::string name, std::string_view icon, TextKey label, double labelGap, Callback action);

    void like();
    void removeAds();
    void restorePurchases();

    void moveIn(Callback onEnded) override;
    void onClosing() override;
    void finalize() override;

    const MenuNeeds& needs;
    RecolorList colors;
};

} // namespace tombrelle
