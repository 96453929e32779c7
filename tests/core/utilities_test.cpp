/*
 * Checks the core helpers one at a time: colour conversion, numbers read from JSON, UTF-8 text,
 * local time, logging and links to social pages. Several tests walk a table of inputs with their
 * expected results, and the number tests go through numberIn, which turns a refusal into an empty
 * optional. The log level and the TZ variable belong to the whole process, so the tests that
 * change them set them back before they end. BrowserOnly takes the place of the system and records
 * the addresses it is asked to open, in order.
 */
#include "core/json_codec.hpp"
#include "core/log.hpp"
#include "core/social_pages.hpp"
#include "core/state/theme.hpp"
#include "core/util/local_time.hpp"
#include "core/util/strings.hpp"
#include "support/quiet_system.hpp"

#include <gmock/gmock.h>

namespace tombrelle::test {
namespace {

using testing::ElementsAre;

TEST(Colors, ConvertFromHueSaturationAndBrightness) {
    // Hue is in degrees and wraps, so -45 counts as 315 and 360 as 0. Saturation and brightness
    // are percentages, and a negative one counts as 0: -1 gives plain grey, -10 gives black. For
    // {30, 70, 60} the largest channel is 0.6, the smallest 0.6 * (1 - 0.7) = 0.18, and green lies
    // halfway between them at 0.39, because 30 is half of a 60 degree sector.
    for (const auto& [hsb, rgb] : std::vector<std::pair<Hsb, Color>>{{{0, 100, 100}, {1, 0, 0}},
                                                                     {{30, 70, 60}, {0.6, 0.39, 0.18}},
                                                                     {{75, 100, 100}, {0.75, 1, 0}},
                                                                     {{135, 100, 100}, {0, 1, 0.25}},
                                                                     {{195, 100, 100}, {0, 0.75, 1}},
                                                                     {{255, 100, 100, 0.5}, {0.25, 0, 1, 0.5}},
                                                                     {{-45, 100, 100}, {1, 0, 0.75}},
                                                                     {{360, 70, 100}, {1, 0.3, 0.3}},
                                                                     {{200, -1, 50}, {0.5, 0.5, 0.5}},
                                                                     {{200, 50, -10}, {0, 0, 0}}}) {
        const Color color = convertHsvToRgb(hsb);
        for (const auto channel : {&Color::red, &Color::green, &Color::blue, &Color::alpha})
            EXPECT_NEAR(color.*channel, rgb.*channel, 1e-9) << hsb.hue;
    }
    // The accent lies 133 degrees further round: 300 + 133 = 433 wraps to 73, while 227 + 133 =
    // 360 stays 360 and does not become 0.
    EXPECT_EQ(Theme(300).accentHue(), 73);
    EXPECT_EQ(Theme(227).accentHue(), 360);
}

template <typename Number>
std::optional<Number> numberIn(std::string_view text) {
    // Just std::invalid_argument and what derives from it count as a refusal. An exception of
    // another kind leaves the helper and fails the test.
    try {
        return fromJson<Number>(Json::parse(text));
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

// A number from a file is taken only where its type holds it, up to the last value of each type.
TEST(JsonNumbers, ANumberIsReadOnlyIntoATypeThatHoldsIt) {
    EXPECT_EQ(numberIn<unsigned>("5"), 5U);
    EXPECT_EQ(numberIn<unsigned>("-1"), std::nullopt);
    EXPECT_EQ(numberIn<std::size_t>("1e71"), std::nullopt);
    // Being whole is a matter of value and not of spelling: 2e0 is taken as 2, while 2.5 is
    // refused below.
    EXPECT_EQ(numberIn<std::size_t>("2e0"), 2U);
    // This is 2^64 - 1. A double would round it to 2^64, one too many for the type, so the digits
    // must not pass through one.
    EXPECT_EQ(numberIn<std::uint64_t>("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(numberIn<std::int64_t>("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(numberIn<std::int64_t>("9223372036854775808"), std::nullopt);
    EXPECT_EQ(numberIn<int>("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(numberIn<int>("2147483648"), std::nullopt);
    EXPECT_EQ(numberIn<int>("2.5"), std::nullopt);
    EXPECT_EQ(numberIn<int>("\"2\""), std::nullopt);
    // A float ends near 3.4e38, so this is refused and not turned into infinity. A double holds
    // the same text.
    EXPECT_EQ(numberIn<float>("1e300"), std::nullopt);
    EXPECT_EQ(numberIn<float>("0.5"), 0.5F);
    EXPECT_EQ(numberIn<double>("1e300"), 1e300);
    EXPECT_EQ(numberIn<double>("true"), std::nullopt);
}

TEST(Strings, WordsAreCapitalisedAndPlaceholdersFilled) {
    // Each word is followed by a space, the last one too, and a run of spaces counts as one gap.
    EXPECT_EQ(camelCase("slow  MOTION"), "Slow Motion ");
    EXPECT_EQ(camelCase("PLUIE D’ÉTOILES"), "Pluie D’étoiles ");
    EXPECT_EQ(camelCase("łut SZCZĘŚCIA"), "Łut Szczęścia ");
    // The capital of ÿ (U+00FF) is U+0178, far from the fixed distance of 32 that separates most
    // Latin-1 pairs.
    EXPECT_EQ(camelCase("ÿ ŸSER ÉCOLE"), "Ÿ Ÿser École ");
    EXPECT_EQ(camelCase("ωμέγα ПРИВЕТ ЁЖ"), "Ωμέγα Привет Ёж ");
    // The replacement contains the pattern itself, so the search has to go on after the inserted
    // text; starting again at its beginning would find [n] for ever.
    EXPECT_EQ(replaceAll("[n] of [n]", "[n]", "[n]!"), "[n]! of [n]!");
}

// Analytics names keep the letters of every language and lose the rest.
TEST(Strings, OnlyLettersAndDigitsAreKept) {
    // The signs × and ÷ sit among the accented letters of Latin-1, and ・ sits in the katakana
    // block, so a plain range check would let them through. The literal with \x80 is split because
    // the A after it would otherwise be read as another hex digit.
    for (const auto& [text, kept] :
         std::vector<std::pair<std::string_view, std::string_view>>{{"Slow Motion ", "SlowMotion"},
                                                                    {"Pluie D’étoiles ", "PluieDétoiles"},
                                                                    {"Łut Szczęścia ", "ŁutSzczęścia"},
                                                                    {"Punkty ×2 ", "Punkty2"},
                                                                    {"a-b_c!?.€÷«»", "abc"},
                                                                    {"Ωμέγα Ёж", "ΩμέγαЁж"},
                                                                    {"😀AB1", "AB1"},
                                                                    {"ひら・カナ、漢字。한글", "ひらカナ漢字한글"},
                                                                    {"\xe9tAB", "tAB"},
                                                                    {"\xc0\x80"
                                                                     "A",
                                                                     "A"}})
        EXPECT_EQ(lettersAndDigits(text), kept) << text;
}

// A character of four bytes is one character, and a malformed byte is replaced on its own without taking the
// characters after it.
TEST(Strings, FourByteAndMalformedTextIsCapitalisedCharacterByCharacter) {
    // A character without case still takes the first place, so the A after the emoji becomes
    // small. A sequence cut short after a valid start, f0 9f 98, gives one U+FFFD. Bytes that
    // can't begin a valid character together give one each: an overlong form (c0 80), a surrogate
    // (ed a0 80) and a code above U+10FFFF (f4 90 80 80).
    for (const auto& [text, result] :
         std::vector<std::pair<std::string_view, std::string_view>>{{"😀ABC", "😀abc"},
                                                                    {"\xe9tAB", "\uFFFDtab"},
                                                                    {"\xc0\x80"
                                                                     "A",
                                                                     "\uFFFD\uFFFDa"},
                                                                    {"\xf0\x9f\x98"
                                                                     "Ab",
                                                                     "\uFFFDab"},
                                                                    {"\xed\xa0\x80"
                                                                     "A",
                                                                     "\uFFFD\uFFFD\uFFFDa"},
                                                                    {"\xf4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"}})
        EXPECT_EQ(capitalised(text), result) << text;
}

TEST(Strings, CharactersAreReadWithoutRunningPastTheEnd) {
    struct Case {
        std::string_view text;
        // Bytes taken up by the character at the start of text. Malformed input also takes at
        // least one, so a caller stepping by it moves on, but its code is empty.
        std::size_t length;
        std::optional<char32_t> code;
    };
    for (const Case& c : {Case{"ab", 1, U'a'},
                          {"żb", 2, U'ż'},
                          {"€b", 3, U'€'},
                          {"😀b", 4, U'😀'},
                          {"\xc5", 1, {}},
                          {"\xe2\x82", 2, {}},
                          {"\xf0\x9f\x98", 3, {}},
                          {"\xe9tA", 1, {}},
                          {"\xe0\x80\x80", 1, {}},
                          {"\xc0\x80", 1, {}},
                          {"\xf8\x88\x80\x80\x80", 1, {}},
                          {"\x82", 1, {}}}) {
        // A copy of the exact size, so that the sanitizer sees any read beyond it.
        const std::vector<char> bytes(c.text.begin(), c.text.end());
        // Reading starts at index 0 with 10 extra bytes counted so far. For € the three bytes end
        // at index 2 and the count grows by the two bytes beyond the first, to 12.
        const Utf8Character character = getCharAndByte({bytes.data(), bytes.size()}, 0, 10);
        EXPECT_EQ(character.bytes, c.text.substr(0, c.length));
        EXPECT_EQ(character.code, c.code);
        EXPECT_EQ(character.lastByte, c.length - 1);
        EXPECT_EQ(character.extraBytes, 10 + c.length - 1);
    }
    // An index equal to the length is allowed and yields no bytes.
    EXPECT_EQ(getCharAndByte("ab", 2).bytes, "");
}

TEST(LocalTimes, ADayOnWhichSummerTimeBeginsIsAnHourShort) {
    const char* const zone = getenv("TZ");
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    const std::optional<std::string> before = zone ? std::optional<std::string>(zone) : std::nullopt;
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);

    const UnixSeconds noon = 1'806'228'000; // 28 March 2027
    EXPECT_EQ(localTime(noon).dayOfYear, 87);
    EXPECT_EQ(localTime(noon).hour, 12);
    // Clocks jump from 2:00 to 3:00 on this day, so noon comes 11 hours after midnight. The next
    // midnight is still 12 hours away, which makes a day of 23 hours; stepping by 86400 seconds
    // would miss it.
    EXPECT_EQ(noon - localMidnight(noon), 11 * 3600);
    EXPECT_EQ(localMidnight(noon, 1) - noon, 12 * 3600);

    // A variable that was unset is removed again, since being unset and being empty are different
    // states.
    before ? setenv("TZ", before->c_str(), 1) : unsetenv("TZ");
}

TEST(Log, ALineNamesItsLevelAndPlaceAndOnlyDevelopmentPrintsMoreThanErrors) {
    // Logs one debug and one error line at the given level and returns what reached stderr. The
    // level goes back to error before the return, so the calls do not affect one another.
    const auto printed = [](log::Level level) {
        log::setLevel(level);
        testing::internal::CaptureStderr();
        log::debug("detail");
        log::error("{} stars", 3);
        log::setLevel(log::Level::error);
        return testing::internal::GetCapturedStderr();
    };
    // The pattern must match the whole output, which also proves that the debug line was held
    // back.
    EXPECT_THAT(printed(log::Level::error), testing::MatchesRegex("[0-9]+ ERROR utilities_test:[0-9]+ 3 stars\n"));
    EXPECT_EQ(printed(log::Level::debug).find("detail") != std::string::npos, developmentBuild);
    EXPECT_EQ(printed(log::Level::off), "");

    // A development build ends the process on a broken rule, so the check runs in a child process.
    // Other builds carry on and hand the caller false.
    if (developmentBuild)
        EXPECT_DEATH(consistent(false, "out of step"), "out of step");
    else
        EXPECT_FALSE(consistent(false, "out of step"));
}

TEST(Log, ATracebackNamesTheSourceAndLineOfEachLevelInADevelopmentBuild) {
    // The trace is expected as an INFO line, so the level is lowered from error for this one call.
    log::setLevel(log::Level::info);
    testing::internal::CaptureStderr();
    log::traceback();
    const std::string printed = testing::internal::GetCapturedStderr();
    log::setLevel(log::Level::error);
    if (developmentBuild)
        EXPECT_THAT(printed,
                    testing::ContainsRegex("^[0-9]+ INFO utilities_test:[0-9]+ \\[utilities_test\\]:[0-9]+\n"));
    else
        EXPECT_EQ(printed, "");
}

// Has a browser and no other app.
struct BrowserOnly : QuietSystem {
    // The address is noted before the answer is given, so failed attempts are listed too.
    bool openURL(const std::string& address) override { return tried.emplace_back(address).starts_with("web"); }

    std::vector<std::string> tried;
};

TEST(SocialPageLinks, TryTheAppBeforeTheWeb) {
    const BuildSettings settings{.FACEBOOK_WEB_URL = "web-f/",
                                 .FACEBOOK_APP_URL = "app-f/",
                                 .TWITTER_WEB_URL = "web-t/",
                                 .TWITTER_APP_URL = "app-t/"};
    // Uses a new system for each call, so attempts do not add up. The browser always succeeds
    // here, so the result is false just on a simulator.
    const auto tried = [&](const Device& device, SocialService service) {
        BrowserOnly system;
        EXPECT_NE((SocialPages{device, system, settings}.socialPluginOpen(service, "us")), device.isSimulator);
        return system.tried;
    };
    // The Facebook app is given the complete web address behind its own prefix, whereas Twitter's
    // gets the page name alone. On iOS the Facebook app is skipped.
    EXPECT_THAT(tried({}, SocialService::facebook), ElementsAre("app-f/web-f/us", "web-f/us"));
    EXPECT_THAT(tried({.system = OperatingSystem::iOS}, SocialService::facebook), ElementsAre("web-f/us"));
    EXPECT_THAT(tried({.system = OperatingSystem::iOS}, SocialService::twitter), ElementsAre("app-t/us", "web-t/us"));
    EXPECT_THAT(tried({.isSimulator = true}, SocialService::twitter), ElementsAre());
}

} // namespace
} // namespace tombrelle::test
