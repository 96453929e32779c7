// The sound manager's channels, fades and limits.
#pragma once

#include <array>

namespace tombrelle::properties {

// The music keeps the first channels to itself, and effects take those above.
inline constexpr int audioMusicChannel = 1;
inline constexpr std::array beatMachineChannels{2, 3, 4, 5}; // drums, bass and the two synths
inline constexpr int beatMachineExtraLoopChannel = 6;
inline constexpr int beatMachineHssynthChannel = 7;
inline constexpr int soundChannelsAbove = 8;
inline constexpr int soundTotalAudioChannels = 32;

inline constexpr double audioSystemPlaySoundTimer = 1;
inline constexpr int maxSoundsOfSameType = 4;
inline constexpr int maxSoundLoadedAtOnceCount = 4;
static_assert(maxSoundsOfSameType >= 2, "a stem starts again before its last playing is counted off");

// Our decoder trims the padding of an MP3 file itself.
inline constexpr double mp3StartOffset = 0;
inline constexpr double mp3EndOffset = 0;

inline constexpr double musicFadeOutTime = 500;
inline constexpr double soundFadeOutTime = 250;
inline constexpr double boosterChannelFadeOutTime = 500;
inline constexpr double goldCollectedSoundFadeOut = 500;
inline constexpr double goldCollectedMusicFadeOut = 400;
inline constexpr double goldCollectedMusicFadeIn = 600;

inline constexpr int preloadBeatmachineStagesCount = 3;
inline constexpr int minimumScoreForHighscoreLoop = 15;

// For each part, the running total of the chances of its four variations.
inline constexpr std::array<std::array<double, 4>, 4> musicVariations{
    {{0.25, 0.5, 0.75, 1}, {0.25, 0.5, 0.75, 1}, {0.25, 0.5, 0.75, 1}, {0.16, 0.44, 0.72, 1}}};

} // namespace tombrelle::properties
