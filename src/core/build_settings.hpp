// The switches of a build, and the names and keys under which the outside services know the game. Each is a CMake
// cache variable (see cmake/BuildSettings.cmake). An empty text is an unset one. Keys are never logged.
#pragma once

#include <string>

namespace tombrelle {

struct BuildSettings {
    // Those that this program was built with.
    static BuildSettings ofThisBuild();

    // The same, but showing and printing only what a player would get.
    static BuildSettings withoutDeveloperAids() {
        BuildSettings settings = ofThisBuild();
        settings.DEBUG_LOGGING = settings.DEBUG_INFO = settings.FRAME_COUNTER = false;
        return settings;
    }

    bool LOGGING_ENABLED = true;
    bool DEBUG_LOGGING = false; // in a development build
    bool DEBUG_INFO = false;    // the developer overlay, in a development build
    bool FRAME_COUNTER = false; // in a development build
    std::string GIT_COMMIT_STRING;

    // A build with another text takes the saves of this one for tampered with.
    std::string SAVE_SIGNING_TEXT;

    std::string BUNDLE_ID_IOS;
    std::string ANDROID_PACKAGE;
    std::string APP_ID_IOS;
    std::string FALLBACK_APP_ID_IOS;
    std::string STORE_LINK;

    // The address of a page is one of these followed by the page's name.
    std::string FACEBOOK_WEB_URL;
    std::string FACEBOOK_APP_URL; // followed by the whole web address
    std::string TWITTER_WEB_URL;
    std::string TWITTER_APP_URL;

    std::string HEYZAP_PUBLISHER_ID;
    std::string IOS_ADMOB_BANNER;
    std::string IOS_FACEBOOK_BANNER_IPHONE;
    std::string IOS_FACEBOOK_BANNER_IPAD;

    // Where the simulator gets its ads' pictures. Without an address it takes them from the resources.
    std::string TEST_ADS_URL;

    std::string GOOGLE_PLAY_LEADERBOARD_ID;
    std::string GOOGLE_PLAY_PROGRESS_LEADERBOARD_ID;
    std::string GOOGLE_PLAY_CHALLENGES_LEADERBOARD_ID;
    std::string GAME_CENTER_LEADERBOARD_ID;
    std::string GAME_CENTER_PROGRESS_LEADERBOARD_ID;
    std::string GAME_CENTER_CHALLENGES_LEADERBOARD_ID;

    std::string GAMEANALYTICS_KEY;
    std::string GAMEANALYTICS_SECRETKEY;

    // Cross-promotion, which is off without an address.
    std::string LTS_URL;
    std::string CPS_KEY;
    std::string CPS_FALLBACK_KEY;
    std::string CPS_APP_ID_IOS;
    std::string CPS_APP_ID_ANDROID;
    std::string CPS_APP_ID_AMAZON;
    std::string CPS_FALLBACK_APP_ID;
};

inline std::string settingOr(const std::string& setting, const std::string& fallback) {
    return setting.empty() ? fallback : setting;
}

} // namespace tombrelle
