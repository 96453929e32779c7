// The system's dialogs, which only remember the alerts they were asked to show.
#pragma once

#include "platform/dialogs.hpp"

namespace tombrelle::test {

struct RecordingDialogs : Dialogs {
    void showAlert(Alert alert) override { alerts.push_back(std::move(alert)); }
    void setActivityIndicator(bool) override {}
    void showShareSheet(ShareRequest) override {}
    void showRatePopup(const StorePage&) override {}
    void showStorePopup(const StorePage&) override {}

    // Counted from 1, as the player's buttons are.
    void answer(int button) { alerts.back().onAnswer(button); }

    std::vector<Alert> alerts;
};

} // namespace tombrelle::test
