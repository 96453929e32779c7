/*
 * Converts the list of promoted games between JSON and PromoGames, and picks icon addresses by
 * size. The service's answer and the cache go through the same entryOf, which differs between them
 * only in the field names it is given. Unreadable text becomes an empty optional, while an unfit
 * entry is left out and the rest are kept. What encodeGamesCache writes is what decodeGamesCache
 * reads, so the two have to change together.
 */
#include "services/cross_promo/promo_game.hpp"

#include "engine/files.hpp"
#include "engine/json_number.hpp"

#include <nlohmann/json.hpp>

#include <array>

namespace tombrelle {

using nlohmann::json;

namespace {

// The service abbreviates the names that the cache spells out.
struct FieldNames {
    const char* name;
    const char* appId;
    const char* icon;
    const char* iconVersion;
    const char* url;
    const char* manualIcon;
};
constexpr FieldNames answerFields{"n", "a", "i", "v", "u", "m"};
// Also the names that encodeGamesCache writes, so a renamed field is not found in a cache that is
// already stored.
constexpr FieldNames cacheFields{"name", "appId", "icon", "iconVersion", "url", "manualIcon"};

// Null when there is none, also in something that is no object.
const json& member(const json& object, const char* name) {
    // Static, because the function returns a reference that has to stay valid after the call.
    static const json absent;
    return object.contains(name) ? object[name] : absent;
}

// A place in the list, written as a whole number that fits.
std::optional<int> orderOf(const json& order) {
    // Accepts 3, but neither 3.0 nor "3".
    if (!order.is_number_integer())
        return std::nullopt;
    try {
        return numberFrom<int>(order);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

std::optional<PromoGameEntry> entryOf(const json& record, const FieldNames& fields, int order) {
    const json& name = member(record, fields.name);
    const json& appId = member(record, fields.appId);
    const json& icon = member(record, fields.icon);
    const json& version = member(record, fields.iconVersion);
    const json& url = member(record, fields.url);
    // The name, app id and version are required. The icon and the link may be missing or null, but
    // a value of another type rejects the entry.
    if (!name.is_string() || !appId.is_string() || !(version.is_string() || version.is_number()) ||
        !(icon.is_string() || icon.is_null()) || !(url.is_string() || url.is_null()))
        return std::nullopt;

    // A numeric version is kept as its JSON text, so 12 becomes "12". The manual icon flag is set
    // only by a JSON true, not by 1 or "true".
    PromoGameEntry entry{.name = name,
                         .appId = appId,
                         .icon = icon.is_string() ? icon.get<std::string>() : "",
                         .iconVersion = version.is_string() ? version.get<std::string>() : version.dump(),
                         .manualIcon = member(record, fields.manualIcon) == true,
                         .order = order};
    // An empty link counts as none, so that PromoLinks::open goes to the store instead.
    if (url.is_string() && !url.get_ref<const std::string&>().empty())
        entry.url = url.get<std::string>();
    // Both become parts of a file name, as "7" and "2" make "7_2.png", and chooseCpsGame uses the
    // app id in a folder name.
    if (!isPlainFileName(entry.appId) || !isPlainFileName(entry.iconVersion))
        return std::nullopt;
    return entry;
}

json decode(std::string_view text) {
    // With exceptions turned off, malformed text gives a discarded value. It is no object and has
    // no members, so both decoders answer nothing for it.
    return json::parse(text, nullptr, false);
}

} // namespace

std::optional<PromoGames> decodeGamesList(std::string_view answer, std::string_view ownAppId) {
    const json root = decode(answer);
    const json& list = member(root, "g");
    if (member(root, "s") != true || !list.is_array())
        return std::nullopt;
    PromoGames games;
    int order = 0;
    // The counter advances for unfit records and for this game's own too: if the second of three
    // is skipped, the others keep 1 and 3. A repeated app id replaces the earlier entry.
    for (const json& record : list)
        if (const auto entry = entryOf(record, answerFields, ++order); entry && entry->appId != ownAppId)
            games[entry->appId] = *entry;
    return games;
}

std::optional<PromoGames> decodeGamesCache(std::string_view cache) {
    const json root = decode(cache);
    if (!root.is_object())
        return std::nullopt;
    PromoGames games;
    for (const auto& [appId, record] : root.items()) {
        const std::optional<int> order = orderOf(member(record, "order"));
        const auto entry = order ? entryOf(record, cacheFields, *order) : std::nullopt;
        // The key repeats the record's app id, and a record that disagrees with its key is
        // dropped.
        if (entry && entry->appId == appId)
            games[appId] = *entry;
    }
    return games;
}

std::string encodeGamesCache(const PromoGames& games) {
    // Starts as an object so that an empty list is written as {}, which the decoder accepts as a
    // list without games; a null would be refused.
    json root = json::object();
    for (const auto& [appId, entry] : games) {
        root[appId] = {{cacheFields.name, entry.name},
                       {cacheFields.appId, entry.appId},
                       {cacheFields.icon, entry.icon},
                       {cacheFields.iconVersion, entry.iconVersion},
                       {cacheFields.manualIcon, entry.manualIcon},
                       {"order", entry.order}};
        if (entry.url)
            root[appId][cacheFields.url] = *entry.url;
    }
    return root.dump();
}

std::string sizedIconAddress(const std::string& address, double edgeInPixels) {
    struct IconSize {
        double largestEdge;
        const char* name;
    };
    // Must stay in ascending order of edge for the binary search below.
    constexpr auto sizes = std::to_array<IconSize>({{32, "64x64-75"},
                                                    {42, "84x84-75"},
                                                    {50, "100x100-75"},
                                                    {57, "114x114-75"},
                                                    {64, "128x128-75"},
                                                    {75, "150x150-75"},
                                                    {87, "175x175-75"},
                                                    {100, "200x200-75"},
                                                    {128, "256x256-75"}});
    constexpr std::size_t extensionLength = 3;
    // A shorter address would make the unsigned subtraction for the dot wrap around.
    if (address.size() <= extensionLength)
        return address;

    // Takes the first size whose edge is not below the one wanted: 45 and 50 both give
    // "100x100-75", and 51 gives "114x114-75". Past 128 the largest name is used. For 45,
    // "icon.png" becomes "icon.100x100-75.png".
    const auto size = std::ranges::lower_bound(sizes, edgeInPixels, {}, &IconSize::largestEdge);
    const std::size_t dot = address.size() - extensionLength - 1;
    return address.substr(0, dot) + "." + (size == sizes.end() ? "340x340-75" : size->name) + "." +
           address.substr(dot + 1);
}

} // namespace tombrelle
