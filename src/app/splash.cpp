/*
 * Picks the start picture for the device, then loads it and centres it on the stage. The choice
 * does not check that the file exists, so a missing picture comes to light only on loading.
 */
#include "app/splash.hpp"

#include "core/log.hpp"
#include "engine/display/image.hpp"

namespace tombrelle {

SplashChoice chooseSplash(const Device& device, const Screen& screen) {
    const Size content = screen.content;
    if (!device.isIOS()) {
        // The larger ratio fills both sides and lets one overflow: content of 640 by 960 on a
        // screen of 800 by 1000 gives 1.25, hence 800 by 1200.
        const double cover = std::max(screen.width / content.width, screen.height / content.height);
        return {"Default.jpg", {content.width * cover, content.height * cover}};
    }

    const bool isPhone = device.model == "iPhone" || device.model.find("iPod") != std::string::npos;
    // A tall phone that matches neither architecture below gets the 568 picture, at a fixed size
    // instead of the screen's.
    if (isPhone && device.pixelHeight > 960) {
        if (device.architecture == "iPhone7,2")
            return {"Default-667h@2x.png", screen.size()};
        if (device.architecture == "iPhone7,1")
            return {"Default-736h@3x.png", screen.size()};
        return {"Default-568h@2x.png", {640, 1136}};
    }

    const bool isSharp = screen.variant.suffix == "-hd";
    if (device.model == "iPad")
        return {isSharp ? "Default-Portrait@2x.png" : "Default-Portrait.png", screen.size()};
    return {isSharp ? "Default@2x.png" : "Default.png", content};
}

Handle<DisplayObject> showSplash(Engine& engine, const Device& device) {
    const SplashChoice choice = chooseSplash(device, engine.screen);
    const std::optional<Picture> picture = engine.pictures.loadOnce(choice.file);
    if (!picture) {
        log::error("NO SPLASH?!");
        return {};
    }

    Image& splash = engine.stage.add<Image>(*picture, choice.size);
    splash.name = "splash";
    splash.moveTo(engine.screen.center);
    return splash;
}

} // namespace tombrelle
