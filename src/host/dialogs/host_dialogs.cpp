/*
 * Turns each request into a `Dialog`, logs it, and passes it to `show`, which puts a view on the
 * overlay and an entry at the end of `open`. A button, the back key or a timeout all end in
 * `close`, which takes the entry out and then calls its `onAnswer`. The activity indicator stands
 * apart from this list: it has no answer and goes only when it is switched off.
 */
#include "host/dialogs/host_dialogs.hpp"

#include "engine/display/image.hpp"
#include "engine/engine.hpp"
#include "host/dialogs/activity_indicator.hpp"
#include "host/dialogs/dialog_view.hpp"

#include <nlohmann/json.hpp>

namespace tombrelle {

namespace {

constexpr int copyButton = 1;
constexpr auto copyActivity = "copyToPasteboard";

// Holds its own copy of the picture, because it runs later, when the view is built. The smaller of
// the two ratios fits the whole picture into the room.
auto illustrationOf(const Picture& picture) {
    return [picture](Group& group, Size room) {
        const double scale = std::min(room.width / picture.size.width, room.height / picture.size.height);
        group.add<Image>(picture).setScale(scale);
    };
}

} // namespace

void HostDialogs::showAlert(Alert alert) {
    log.record("system", "showAlert", {{"title", alert.title}, {"text", alert.text}, {"buttons", alert.buttons}});
    // Without a button, a touch could not close the alert. The log above keeps the list as it was
    // given.
    if (alert.buttons.empty())
        alert.buttons = {"OK"};
    show({std::move(alert.title), std::move(alert.text), std::move(alert.buttons), std::move(alert.onAnswer)});
}

void HostDialogs::setActivityIndicator(bool shown) {
    log.record("system", "setActivityIndicator", {{"shown", shown}});
    if (!shown) {
        activityIndicator.remove();
    } else if (!activityIndicator) {
        // A new indicator is added above the open dialogs, so they are brought forward again,
        // oldest first, which keeps the newest on top. Switching on an indicator that is already
        // shown changes nothing.
        activityIndicator = overlay.stage.add<ActivityIndicator>(overlay);
        for (const OpenDialog& entry : open)
            entry.view->toFront();
    }
}

void HostDialogs::showShareSheet(ShareRequest request) {
    log.record("share", "show",
               {{"text", request.text},
                {"url", request.url},
                {"image", request.image.value_or("").string()},
                {"excludedActivities", request.excludedActivities}});

    const std::string message = request.url.empty() ? request.text : request.text + "\n" + request.url;
    Dialog sheet{.title = "Share", .text = message, .buttons = {"Copy text", "Cancel"}};
    // Cancel and the back key both leave `activity` empty, and only the copy button names one. The
    // message is captured by value, as the request is gone by the time of the answer.
    sheet.onAnswer = [this, message, onClosed = std::move(request.onClosed)](int button) {
        std::optional<std::string> activity;
        if (button == copyButton) {
            desktop.copyText(message);
            activity = copyActivity;
        }
        callIfSet(onClosed, activity);
    };
    if (const auto picture = request.image ? overlay.pictures.loadOnce(*request.image) : std::nullopt)
        sheet.illustrate = illustrationOf(*picture);
    show(std::move(sheet));
}

void HostDialogs::showRatePopup(const StorePage& page) {
    showStorePage("showRatePopup", "Thank you!", page);
}

void HostDialogs::showStorePopup(const StorePage& page) {
    showStorePage("showStorePopup", "App store", page);
}

void HostDialogs::showStorePage(std::string_view call, std::string title, const StorePage& page) {
    log.record("system", call,
               {{"iOSAppId", page.iOSAppId},
                {"androidPackage", page.androidPackage},
                {"supportedStore", page.supportedStore}});
    show({.title = std::move(title),
          .text = "On a phone this opens a page of the app store. This computer has none.",
          .buttons = {"OK"}});
}

void HostDialogs::show(Dialog dialog) {
    // A finger that is still on the dialog below must not answer this one.
    overlay.touches.cancelAll();
    // The view reads the dialog while it is being built, so the dialog may be moved into `open`
    // only afterwards.
    auto& view = overlay.stage.add<DialogView>(overlay, dialog, [this](int button) { answer(button); });
    // Names its own view instead of calling `answer`, so it closes this dialog even when a newer
    // one lies on top.
    if (const auto timeout = dialog.timeout)
        view.scope.after(timeout->time, [this, &view, timeout] { close(view, timeout->answer); });
    open.push_back({std::move(dialog), view});
}

void HostDialogs::answer(int button) {
    if (!open.empty())
        close(*open.back().view, button);
}

// The view must belong to an entry of `open`. The entry is moved out and erased before the
// callback runs, so an `onAnswer` that shows another dialog can change the list freely, and `top`
// no longer reports the closed one.
void HostDialogs::close(const Group& view, int button) {
    const auto entry = std::ranges::find(open, &view, [](const OpenDialog& each) { return each.view.get(); });
    OpenDialog closing = std::move(*entry);
    open.erase(entry);
    closing.view.remove();
    callIfSet(closing.dialog.onAnswer, button);
}

} // namespace tombrelle
