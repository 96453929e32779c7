/*
 * Turns a line of text into calls on the `Playtest` and gathers the outcome as JSON. `runCommand`
 * starts the answer, `run` splits the line, finds the command in the table and checks its word
 * count, and the command's function adds its own fields through `Call`. Errors travel as
 * exceptions up to `runCommand`, which makes them an answer. The game's time and log go into the
 * answer in both cases.
 */
#include "playtest/commands.hpp"

#include "playtest/bot.hpp"
#include "playtest/playtest.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <sstream>

namespace tombrelle {

using nlohmann::json;

namespace {

// One command on its way: the words after its name, and the answer it may add to.
struct Call {
    // The whole word has to be a number: "12ms" fails because reading stops at the m, and "+5"
    // because `from_chars` takes no plus sign. A value too large for the type comes back as an
    // error.
    template <typename Number>
    Number number(std::size_t index) const {
        const std::string& word = words[index];
        const char* const end = word.data() + word.size();
        Number value{};
        const auto [stop, error] = std::from_chars(word.data(), end, value);
        // Written as "not less than" so that NaN, which fails any comparison, is refused along
        // with infinity.
        if (error != std::errc() || stop != end || !(std::abs(static_cast<double>(value)) < 1e12))
            throw std::runtime_error(word + " is not a usable number");
        return value;
    }

    // Needs two words, which `run` has made sure of by the usage.
    Point point() const { return {number<double>(0), number<double>(1)}; }

    Playtest& game;
    std::vector<std::string> words;
    // Belongs to `runCommand`, so what a command writes here ends up in the reply, unless the
    // command throws.
    json& answer;
};

// The usage is more than help: `run` takes the name from it and counts its spaces to know how many
// words to expect. Write it with single spaces and one word for each argument.
struct Command {
    std::string_view usage; // its name, and a word for each argument
    void (*run)(const Call& call);
};

void wait(const Call& call) {
    const auto time = call.number<double>(0);
    if (time < 0)
        throw std::runtime_error("game time does not run backwards");
    call.game.wait(time);
}

// Numbers keep two decimals, so 1.236 becomes 1.24. An empty name, text or image is given as null.
json toJson(const SeenObject& object) {
    const auto rounded = [](double value) { return std::round(value * 100) / 100; };
    const auto orNull = [](const std::string& text) { return text.empty() ? json() : json(text); };
    const Bounds& bounds = object.bounds;
    return {{"name", orNull(object.name)},
            {"text", orNull(object.text)},
            {"image", orNull(object.image)},
            {"bounds", {rounded(bounds.xMin), rounded(bounds.yMin), rounded(bounds.xMax), rounded(bounds.yMax)}},
            {"alpha", rounded(object.alpha)}};
}

void look(const Call& call) {
    json& objects = call.answer["objects"] = json::array();
    for (const SeenObject& object : call.game.look().objects)
        objects.push_back(toJson(object));
    call.answer["buttonsOn"] = call.game.buttonsOn();
    call.answer["activityIndicator"] = call.game.host().dialogs.isActivityShown();
    const Dialog* const dialog = call.game.dialog();
    // The key is there even when no dialog is open, with null as its value.
    call.answer["dialog"] =
        dialog ? json{{"title", dialog->title}, {"text", dialog->text}, {"buttons", dialog->buttons}} : json();
}

void stats(const Call& call) {
    const PlaytestStats live = call.game.stats();
    // `update` adds to the answer, where an assignment would drop `ok`.
    call.answer.update({{"objects", live.objects},
                        {"listeners", live.listeners},
                        {"timers", live.timers},
                        {"transitions", live.transitions},
                        {"textures", live.textures},
                        {"drawCalls", live.drawCalls}});
}

// The search takes the first match, so names must differ. The order here is also the order of the
// help text. `jump` and `miss` each make a new `Bot`, a perfect player with the default seed and
// no appetites, so nothing carries over between two such commands.
constexpr auto commands = std::to_array<Command>({
    {"wait MS", wait},
    {"tap X Y", [](const Call& call) { call.game.tap(call.point()); }},
    {"down X Y", [](const Call& call) { call.game.touch(TouchPhase::began, call.point()); }},
    {"move X Y", [](const Call& call) { call.game.touch(TouchPhase::moved, call.point()); }},
    {"up X Y", [](const Call& call) { call.game.touch(TouchPhase::ended, call.point()); }},
    {"press NAME", [](const Call& call) { call.game.press(call.words[0]); }},
    {"back", [](const Call& call) { call.game.back(); }},
    {"suspend", [](const Call& call) { call.game.suspend(); }},
    {"resume", [](const Call& call) { call.game.resume(); }},
    {"quit", [](const Call& call) { call.game.quit(); }},
    {"answer N", [](const Call& call) { call.game.answer(call.number<int>(0)); }},
    {"clock SECONDS", [](const Call& call) { call.game.moveClock(call.number<UnixSeconds>(0)); }},
    {"jump N", [](const Call& call) { call.answer["landed"] = Bot(call.game).jump(call.number<int>(0)); }},
    {"miss", [](const Call& call) { Bot(call.game).miss(); }},
    {"outcome SERVICE RESULT", [](const Call& call) { call.game.outcome(call.words[0], call.words[1]); }},
    {"look", look},
    {"profile", [](const Call& call) { call.answer["profile"] = call.game.profile(); }},
    {"stats", stats},
    {"shot FILE.png", [](const Call& call) { call.game.shot(call.words[0]); }},
});

void run(Playtest& game, const std::string& line, json& answer) {
    std::istringstream stream(line);
    std::string name;
    stream >> name;
    // The name has been taken off the stream by now, so the words start with the first argument.
    const Call call{game, {std::istream_iterator<std::string>(stream), {}}, answer};

    // A usage without a space, such as "look", is compared whole, since `find` then answers
    // `npos`.
    const auto command = std::ranges::find_if(
        commands, [&](const Command& known) { return known.usage.substr(0, known.usage.find(' ')) == name; });
    if (command == commands.end())
        throw std::runtime_error(fmt::format("there is no command \"{}\"", name));
    // "tap X Y" has two spaces and so wants two words. A file name with a space in it counts as
    // two words and is refused.
    if (std::ssize(call.words) != std::ranges::count(command->usage, ' '))
        throw std::runtime_error(fmt::format("usage: {}", command->usage));
    command->run(call);
}

} // namespace

json runCommand(Playtest& game, const std::string& line) {
    json answer{{"ok", true}};
    try {
        run(game, line, answer);
    } catch (const std::exception& error) {
        // Replaces the answer, so fields that the command had filled in before it failed are gone.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    answer["ms"] = static_cast<std::int64_t>(game.now());
    json& log = answer["log"] = json::array();
    for (const LogEntry& entry : game.log.entries())
        log.push_back(toJson(entry));
    // Emptied once copied, so that an entry shows up in one answer and not again in the next.
    game.log.clear();
    return answer;
}

std::string describeCommands() {
    std::string text;
    for (const Command& command : commands)
        text += fmt::format("  {}\n", command.usage);
    return text;
}

} // namespace tombrelle
