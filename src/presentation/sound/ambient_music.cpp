/*
 * Runs the menu's loop on the music channel and the intro that comes before it. Requests arrive as
 * events or through comeBack, which plays the intro and starts the loop from its callback.
 * `isStarted` makes further start requests do nothing until the music is stopped or comes back.
 */
#include "presentation/sound/ambient_music.hpp"

#include "core/properties/sound.hpp"

namespace tombrelle {

AmbientMusic::AmbientMusic(const SoundContext& context, SoundPlayer& player)
    : context(context), player(player), intro(context, player), scope(context.loop), repeat(context.loop) {
    scope.listen(enableMusic, [this] { musicLoad(); });
    scope.listen(eventTypePlayMusic, [this](const PlayMusic& request) { startMusic(request); });
    scope.listen(eventTypeStopMusic, [this](const StopMusic& request) { stopMusic(request); });
}

void AmbientMusic::musicLoad() {
    // The outer optional records the attempt, so a file that came back null is not read again.
    if (!ambientLoop)
        ambientLoop = context.audio.loadStream(player.pathOf("ambientloop"));
}

void AmbientMusic::comeBack() {
    repeat.clear();
    const auto startLoop = [this] {
        // Cleared first, or startMusic would take the loop for running and ignore the request.
        isStarted = false;
        startMusic({});
    };
    intro.play("ambientintro", {.treatAsMusic = true, .callback = startLoop});
}

void AmbientMusic::startMusic(const PlayMusic& request) {
    // A failed start leaves the flag false, so a later request tries again.
    if (!isStarted)
        isStarted = music(request.fromCurrentPosition);
}

void AmbientMusic::stopMusic(const StopMusic& request) {
    const double time = request.time.value_or(properties::musicFadeOutTime);
    context.audio.fadeOut(request.channel.value_or(properties::audioMusicChannel), time);
    intro.fadeOut(time);
    isStarted = false;
}

bool AmbientMusic::music(bool fromCurrentPosition) {
    if (!player.mayPlayMusic() || !ambientLoop || !*ambientLoop)
        return false;

    // Or the playback that this one replaces would answer its end by starting yet another.
    repeat.clear();
    PlayOptions options{.channel = properties::audioMusicChannel, .loops = PlayOptions::forEver};
    if (context.device.isIOS() && !context.device.isSimulator) {
        // Looped by hand there, so that the padding of the file can be left out each time round.
        const auto playAgain = [this] {
            // A loop that ends during a run is not started again; the menu's music returns through
            // comeBack.
            if (!context.run.inGame)
                music(false);
        };
        options = player.trimmed(**ambientLoop, {.channel = options.channel, .onComplete = repeat.guard(playAgain)});
    }
    if (fromCurrentPosition) {
        // Skips what has been heard already: with a start at 50 and a position of 1500, 1450 is
        // skipped, the start becomes 1500 and a duration of 10000 shrinks to 8550. A position
        // before the start skips nothing.
        const double skipped = std::max(context.audio.position(options.channel) - options.startAt, 0.0);
        options.startAt += skipped;
        if (options.duration)
            *options.duration -= skipped;
    }
    context.audio.setVolume(options.channel, 1);
    return context.audio.play(*ambientLoop, std::move(options)) != 0;
}

} // namespace tombrelle
