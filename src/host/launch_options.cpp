/*
 * Turns the user's locale and the command line into LaunchOptions, and those into a Device. The
 * locale is adopted before the options are registered, so an option given on the command line
 * overrides it. The registered options write straight into the LaunchOptions object, which must
 * therefore outlive the parsing. Values are checked as they are parsed, and a bad one is thrown as
 * a ValidationError.
 */
#include "host/launch_options.hpp"

#include "host/devices.hpp"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace tombrelle {

namespace {

constexpr int shortestSide = 100;
constexpr int longestSide = 4096;

std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const char* const end = text.data() + text.size();
    // Parsing must reach the end of the text, so "12a" fails. Empty or overflowing text leaves
    // side at 0, which the range check refuses.
    const bool isNumber = std::from_chars(text.data(), end, side).ptr == end;
    return isNumber && side >= shortestSide && side <= longestSide ? std::optional(side) : std::nullopt;
}

PixelSize parseSize(std::string_view text) {
    // Splits at the first x, so "800x600x2" fails because "600x2" is no number.
    if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
        const std::optional<int> width = parseSide(text.substr(0, cross));
        const std::optional<int> height = parseSide(text.substr(cross + 1));
        if (width && height)
            return {*width, *height};
    }
    throw CLI::ValidationError("--size",
                               fmt::format("{} is not WxH with sides from {} to {}", text, shortestSide, longestSide));
}

// Two letters, as a store names a country, in either case.
std::string parseCountry(std::string_view text) {
    // The character functions are undefined for negative values, which a plain char can hold,
    // hence the cast.
    const auto isLetter = [](char letter) { return std::isalpha(static_cast<unsigned char>(letter)) != 0; };
    if (text.size() != 2 || !std::ranges::all_of(text, isLetter))
        throw CLI::ValidationError("--country", fmt::format("{} is not a country's two letters, such as US", text));
    std::string code(text);
    std::ranges::transform(code, code.begin(),
                           [](char letter) { return std::toupper(static_cast<unsigned char>(letter)); });
    return code;
}

// A folder that is there or can be made: an empty name would quietly stand for the usual folder instead.
std::filesystem::path parseDataFolder(const std::string& text) {
    if (text.empty())
        throw CLI::ValidationError("--data-dir", "an empty name is no folder");
    std::error_code error;
    std::filesystem::path existing = std::filesystem::absolute(text, error);
    // Climbs to the nearest ancestor that exists. For "/a/b/c" with only "/a" present it stops at
    // "/a", which must then be a folder; a plain file in the way is refused. Nothing is created
    // here.
    while (!error && !std::filesystem::exists(existing, error) && existing.has_relative_path())
        existing = existing.parent_path();
    if (error || !std::filesystem::is_directory(existing, error))
        throw CLI::ValidationError("--data-dir", fmt::format("{:?} is no folder and cannot become one", text));
    return text;
}

} // namespace

void LaunchOptions::adoptLocale(std::string_view locale) {
    // Drops the encoding and modifier: "pl_PL.UTF-8" gives pl and PL, "de" leaves the country as
    // it was, and "C.UTF-8" becomes "C" and changes nothing.
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX")
        return;
    const std::size_t separator = locale.find('_');
    language = locale.substr(0, separator);
    if (separator != std::string_view::npos)
        country = locale.substr(separator + 1);
}

Device LaunchOptions::describeDevice() const {
    Device described = deviceNamed(device);
    described.language = language;
    described.country = country;
    // Without a chosen size the named device keeps its own pixels.
    if (size) {
        described.pixelWidth = size->width;
        described.pixelHeight = size->height;
    }
    return described;
}

std::string userLocale() {
    // The first variable that is set and not empty wins, in the order that POSIX gives them.
    for (const char* const variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* const value = std::getenv(variable); value && *value)
            return value;
    return {};
}

void addLaunchOptions(CLI::App& commandLine, LaunchOptions& options) {
    options.adoptLocale(userLocale());
    commandLine.add_option("--device", options.device, "The device to pose as")
        ->check(CLI::IsMember(deviceNames()))
        ->type_name("NAME");
    commandLine
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.size = parseSize(text); }, "The device's pixels")
        ->type_name("WxH");
    commandLine.add_option("--language", options.language, "Such as en, fr or pl; your locale's by default")
        ->type_name("PREFERENCE");
    commandLine
        .add_option_function<std::string>(
            "--country", [&options](const std::string& text) { options.country = parseCountry(text); },
            "Such as US; your locale's by default")
        ->type_name("CODE");
    commandLine
        .add_option_function<std::string>(
            "--data-dir", [&options](const std::string& text) { options.dataFolder = parseDataFolder(text); },
            "Where saved games and caches are kept")
        ->type_name("DIR");
}

bool parseCommandLine(CLI::App& commandLine, int argumentCount, const char* const* arguments) {
    try {
        // Only the call for help is caught here. Other parse errors pass on to the caller.
        commandLine.parse(argumentCount, arguments);
        return true;
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", commandLine.help());
        return false;
    }
}

} // namespace tombrelle
