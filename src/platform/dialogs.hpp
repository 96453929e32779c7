// The system's own dialogs, which lie above the game and take all input while they are up. Answers come later,
// between two frames, and never from inside the call.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tombrelle {

struct Alert {
    std::string title;
    std::string text;
    std::vector<std::string> buttons;
    std::function<void(int button)> onAnswer; // counted from 1, or 0 when dismissed by the back key; may be empty
};

struct ShareRequest {
    std::string text;
    std::string url;
    std::optional<std::filesystem::path> image;
    std::vector<std::string> excludedActivities;
    std::function<void(const std::optional<std::string>& activity)> onClosed; // what it was sent through, if it was
};

// One app's page in a store.
struct StorePage {
    std::string iOSAppId;
    std::string androidPackage;
    std::string supportedStore; // on Android; empty for any
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual void showAlert(Alert alert) = 0;
    virtual void setActivityIndicator(bool shown) = 0;
    virtual void showShareSheet(ShareRequest request) = 0;
    virtual void showRatePopup(const StorePage& page) = 0;
    virtual void showStorePopup(const StorePage& page) = 0;
};

} // namespace tombrelle
