/*
 * Gives command lines and locale names to the launch options and checks the device they describe
 * or the error they raise. deviceFor takes one command line all the way from registering the
 * options to the finished device, and lets exceptions through to the test.
 */
#include "host/launch_options.hpp"

#include <CLI/CLI.hpp>
#include <gmock/gmock.h>

namespace tombrelle::test {

namespace {

Device deviceFor(std::vector<const char*> arguments) {
    LaunchOptions options;
    CLI::App commandLine;
    addLaunchOptions(commandLine, options);
    // The parser takes the first argument for the program's name, so without this one the first
    // option would be swallowed.
    arguments.insert(arguments.begin(), "tombrelle");
    parseCommandLine(commandLine, static_cast<int>(arguments.size()), arguments.data());
    return options.describeDevice();
}

} // namespace

TEST(LaunchOptions, OverrideWhatTheNamedDeviceSays) {
    const Device device =
        deviceFor({"--size", "600x1024", "--device", "amazon", "--language", "fr", "--country", "CA"});
    EXPECT_EQ(device.targetStore, TargetStore::amazon);
    EXPECT_EQ(std::pair(device.pixelWidth, device.pixelHeight), std::pair(600, 1024));
    EXPECT_EQ(device.language + device.country, "frCA");
    // A country in small letters is accepted and raised to capitals.
    EXPECT_EQ(deviceFor({"--country", "pl"}).country, "PL");
}

TEST(LaunchOptions, ABadOneIsNamedInOneLine) {
    using namespace testing;
    for (const auto& [option, value] : {std::pair{"--device", "toaster"},
                                        {"--size", "640"},
                                        {"--size", "640x"},
                                        {"--size", "0x960"},
                                        {"--size", "640x960x2"},
                                        {"--size", "640x99999999999"},
                                        {"--country", "FRA"},
                                        {"--country", "F1"},
                                        {"--data-dir", ""},
                                        {"--data-dir", "/dev/null/saves"},
                                        {"--data-dir", "/dev/null/two\nlines"},
                                        {"--colour", "red"}}) {
        const std::vector arguments{option, value};
        // The value with a line break in it shows that a message may not repeat such a value as it
        // stands.
        EXPECT_THAT([&] { deviceFor(arguments); },
                    ThrowsMessage<std::exception>(AllOf(HasSubstr(option), Not(HasSubstr("\n")))))
            << value;
    }
}

TEST(LaunchOptions, TakeLanguageAndCountryFromTheLocale) {
    // What follows a dot or an @ is dropped. A language without a country gets US, and the C
    // locale counts as en US.
    for (const auto& [locale, expected] : {std::pair{"pl_PL.UTF-8", "pl PL"},
                                           {"fr_BE@euro", "fr BE"},
                                           {"fr", "fr US"},
                                           {"C.UTF-8", "en US"},
                                           {"", "en US"}}) {
        LaunchOptions options;
        options.adoptLocale(locale);
        EXPECT_EQ(options.language + " " + options.country, expected);
    }
}

} // namespace tombrelle::test
