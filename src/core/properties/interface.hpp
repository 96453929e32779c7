// Sizes and times that several screens and widgets agree on.
#pragma once

#include <string_view>

namespace tombrelle::properties {

inline constexpr const char* gameTitle = "Tombrelle";
inline constexpr const char* verurFont = "RozezIde";

// Definitions, languages and sounds lie below this folder of the resources.
inline constexpr std::string_view gameResourceFolder = "pl/varnel/vq";
inline constexpr std::string_view defaultLanguageFileName = "en";
inline constexpr std::string_view uiLanguageSettingsConversionFileName = "languageNames";

// Widgets and effects grow in from this scale and shrink back to it.
inline constexpr double tinyScale = 0.0025;

inline constexpr double startButtonDinension = 220;
inline constexpr double backButtonScreenHitBoxDim = 98;
inline constexpr double scoreTextFontSize = 88;
inline constexpr double bannerHeight = 100;
inline constexpr double challengesWidgetBarHeight = 150;
inline constexpr double challengeCompleteWidgetHeight = 120;

inline constexpr double buttonDisableTimer = 600;
inline constexpr double currencyUpdateAnimationTime = 1000;
inline constexpr double HUDTransitionTime = 300;
inline constexpr double HUDTransitionDelay = 250;
inline constexpr double settingsScreenShowHideTransTime = 300;
inline constexpr double menuRotationTime = 40000;

inline constexpr double platformsInMenuAlpha = 0.2;
inline constexpr double platformsInMenuAlphaSwitchFullTime = 500;
inline constexpr double platformsInMenuAlphaSwitchHalfTime = platformsInMenuAlphaSwitchFullTime / 2;

inline constexpr double screenshotWidth = 640;
inline constexpr double screenshotHeight = 450;

} // namespace tombrelle::properties
