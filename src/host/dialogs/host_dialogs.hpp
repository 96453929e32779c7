// The dialogs that a phone's system would show, drawn by us on a stage above the game's. The newest lies on top.
#pragma once

#include "engine/display/group.hpp"
#include "host/desktop.hpp"
#include "host/dialogs/dialog.hpp"
#include "host/service_log.hpp"
#include "platform/dialogs.hpp"

namespace tombrelle {

class Engine;

class HostDialogs : public Dialogs {
public:
    HostDialogs(Engine& overlay, Desktop& desktop, const ServiceLog& log)
        : overlay(overlay), desktop(desktop), log(log) {}

    void showAlert(Alert alert) override;
    void setActivityIndicator(bool shown) override;
    void showShareSheet(ShareRequest request) override;
    void showRatePopup(const StorePage& page) override;
    void showStorePopup(const StorePage& page) override;

    void show(Dialog dialog);

    // Null when none is open. The activity indicator is no dialog.
    const Dialog* top() const { return open.empty() ? nullptr : &open.back().dialog; }

    // Closes the dialog on top, if there is one. Call it between the game's frames.
    void answer(int button);

    bool isActivityShown() const { return static_cast<bool>(activityIndicator); }
    bool takesInput() const { return !open.empty() || isActivityShown(); }

private:
    struct OpenDialog {
        Dialog dialog;
        Handle<Group> view;
    };

    void close(const Group& view, int button);
    void showStorePage(std::string_view call, std::string title, const StorePage& page);

    Engine& overlay;
    Desktop& desktop;
    const ServiceLog& log;
    std::vector<OpenDialog> open;
    Handle<Group> activityIndicator;
};

} // namespace tombrelle
