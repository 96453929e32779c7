#include "core/save/ice_box.hpp"

#include "core/json_codec.hpp"
#include "core/log.hpp"
#include "core/save/box_database.hpp"

namespace tombrelle {

void mapFields(auto& field, Either<BoxHeader> auto& header) {
    field("version", header.version)("created", header.created)("modified", header.modified)("saved", header.saved);
    field("cs", header.cs)("ahead", header.ahead);
}

namespace {

Json parseOrDiscard(const std::string& text) {
    return Json::parse(text, nullptr, false);
}

std::optional<BoxHeader> parseHeader(const std::string& text) {
    try {
        const Json json = parseOrDiscard(text);
        return json.empty() ? std::nullopt : std::optional(fromJson<BoxHeader>(json));
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

} // namespace

void IceBox::load(UnixSeconds now) {
    items = Json::object();
    header = {.created = now, .modified = now, .saved = now};
    fault.reset();

    std::optional<BoxRow> row;
    try {
        row = unpackBoxDatabase(disk.readWhole(file));
    } catch (const std::system_error& error) {
        if (error.code() != std::errc::no_such_file_or_directory)
            fault = error.code().message();
    }
    if (!row)
        return;

    header = parseHeader(row->header).value_or(header);
    if (!signer.ac(header.cs, row->value))
        return;
    if (Json value = parseOrDiscard(row->value); value.is_object())
        items = std::move(value);
}

Json* IceBox::retrieve(const std::string& key) {
    const auto found = items.find(key);
    return found == items.end() ? nullptr : &*found;
}

void IceBox::store(const std::string& key, Json value, UnixSeconds now) {
    if (value.is_null())
        items.erase(key);
    else
        items[key] = std::move(value);
    header.modified = now;
}

bool IceBox::save(UnixSeconds now) {
    if (fault)
        return false;
    try {
        const std::string value = items.dump(-1, ' ', false, Json::error_handler_t::replace);
        header.saved = now;
        header.cs = signer.ae(value);
        disk.replace(file, packBoxDatabase({value, asJson(header).dump()}));
        return true;
    } catch (const std::runtime_error& error) {
        log::error("{} could not be saved: {}", file.string(), error.what());
        return false;
    }
}

} // namespace tombrelle
