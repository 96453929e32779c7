# The game's switches, and its names and keys at the outside services. Set one with -DNAME=value when configuring.
# The defaults are harmless: they name nobody, and with them the game opens no connection.

set(build_settings "")

# Both declare a cache variable and give it to the field of that name in src/core/build_settings.hpp.
macro(build_switch name default description)
    option(${name} "${description}" ${default})
    if(${name})
        string(APPEND build_settings "    settings.${name} = true;\n")
    else()
        string(APPEND build_settings "    settings.${name} = false;\n")
    endif()
endmacro()

macro(build_text name default description)
    set(${name} "${default}" CACHE STRING "${description}")
    string(APPEND build_settings "    settings.${name} = R\"setting(${${name}})setting\";\n")
endmacro()

build_switch(LOGGING_ENABLED ON "Print log lines")
build_switch(DEBUG_LOGGING ${DEVELOPMENT_MODE} "Start a development build at the debug level")
build_switch(DEBUG_INFO ${DEVELOPMENT_MODE} "Show memory and object count in a development build")
build_switch(FRAME_COUNTER ${DEVELOPMENT_MODE} "Show the frame rate in a development build")
build_text(GIT_COMMIT_STRING "" "Names this build in the developer overlay")

build_text(SAVE_SIGNING_TEXT
           "Hop outward, ring by ring, and never look back. Choose a text of your own before release."
           "Signs the save files; changing it makes every earlier save unreadable")

build_text(BUNDLE_ID_IOS "com.example.tombrelle" "The iOS bundle identifier")
build_text(ANDROID_PACKAGE "com.example.tombrelle" "The Android package name")
build_text(APP_ID_IOS "" "The game's number in the App Store")
build_text(FALLBACK_APP_ID_IOS "0" "Stands in for an unset APP_ID_IOS")
build_text(STORE_LINK "https://example.com/tombrelle" "The address that a shared score links to")

build_text(FACEBOOK_WEB_URL "https://like.example.com/" "Precedes the name of a page to like")
build_text(FACEBOOK_APP_URL "https://like.example.com/app?page=" "Precedes that page's address, for the network's app")
build_text(TWITTER_WEB_URL "https://follow.example.com/" "Precedes the name of a profile to follow")
build_text(TWITTER_APP_URL "https://follow.example.com/app?user=" "Precedes that name, for the network's app")

build_text(HEYZAP_PUBLISHER_ID "00000000000000000000000000000000" "The publisher at the ad network")
build_text(IOS_ADMOB_BANNER "" "The banner unit on iOS")
build_text(IOS_FACEBOOK_BANNER_IPHONE "" "The banner placement on an iPhone")
build_text(IOS_FACEBOOK_BANNER_IPAD "" "The banner placement on an iPad")
build_text(TEST_ADS_URL "" "Serves the simulator's ad pictures, ending in a slash; empty takes the built-in ones")

build_text(GOOGLE_PLAY_LEADERBOARD_ID "exampleBestScore00" "The score board on Android; empty turns the network off")
build_text(GOOGLE_PLAY_PROGRESS_LEADERBOARD_ID "exampleProgress000" "The completion board on Android")
build_text(GOOGLE_PLAY_CHALLENGES_LEADERBOARD_ID "exampleChallenges0" "The challenges board on Android")
build_text(GAME_CENTER_LEADERBOARD_ID "com.example.tombrelle.score" "The score board elsewhere")
build_text(GAME_CENTER_PROGRESS_LEADERBOARD_ID "com.example.tombrelle.progress" "The completion board elsewhere")
build_text(GAME_CENTER_CHALLENGES_LEADERBOARD_ID "com.example.tombrelle.challenges" "The challenges board elsewhere")

build_text(GAMEANALYTICS_KEY "00000000000000000000000000000000" "The game's key at the analytics service")
build_text(GAMEANALYTICS_SECRETKEY "0000000000000000000000000000000000000000" "The secret key that goes with it")

build_text(LTS_URL "" "The cross-promotion service, ending in a slash; empty turns it off")
build_text(CPS_KEY "" "The key of that service")
build_text(CPS_FALLBACK_KEY "00000" "Stands in for an unset CPS_KEY")
build_text(CPS_APP_ID_IOS "com.example.tombrelle" "The game at that service, on iOS")
build_text(CPS_APP_ID_ANDROID "com.example.tombrelle" "The game at that service, on Google Play")
build_text(CPS_APP_ID_AMAZON "com.example.tombrelle" "The game at that service, on Amazon")
build_text(CPS_FALLBACK_APP_ID "com.example.othergame" "Stands in for any of the three that is unset")

# One source file holds them all, so that changing one compiles nothing else.
set(BUILD_SETTINGS_SOURCE ${PROJECT_BINARY_DIR}/generated/build_settings.cpp)
file(CONFIGURE OUTPUT ${BUILD_SETTINGS_SOURCE} @ONLY CONTENT [[
#include "core/build_settings.hpp"

tombrelle::BuildSettings tombrelle::BuildSettings::ofThisBuild() {
    BuildSettings settings;
@build_settings@    return settings;
}
]])
