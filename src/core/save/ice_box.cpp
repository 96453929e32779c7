#include "core/save/ice_box.hpp"

#include "core/json_codec.hpp"
#include "core/log.hpp"
#include "core/save/box_database.hpp"

#include <algorithm>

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
    notASave.reset();

    BoxFileBytes bytes;
    std::optional<BoxRow> row;
    try {
        bytes = BoxFileBytes::read(file, disk);
        // Journals beside no file hold nothing SQLite would read.
        if (bytes.database.empty())
            return;
        row = readBoxFile(file, bytes, disk);
    } catch (const std::system_error& error) {
        fault = error.code().message();
    } catch (const BoxFault& error) {
        fault = error.what();
    }
    if (fault) {
        log::error("{} cannot be read now ({}); it is left as it is.", file.string(), *fault);
        return;
    }
    const auto holdsNoSave = [&](std::string why) { notASave = NotASave{std::move(why), std::move(bytes)}; };
    if (!row)
        return holdsNoSave("it is no database with a box in it");

    const std::optional<BoxHeader> stored = parseHeader(row->header);
    if (!stored)
        return holdsNoSave("its header is no JSON record");
    header = *stored;
    // A box that fails its signature loads empty, as a changed file must; its bytes may still be all that is left of
    // a profile that the disk damaged, so they are kept aside like any other file that holds no save.
    if (!signer.ac(header.cs, row->value))
        return holdsNoSave("what it holds does not match its signature");
    if (Json value = parseOrDiscard(row->value); value.is_object())
        items = std::move(value);
    else
        holdsNoSave("what it holds is no JSON record");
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
        const std::string bytes = packBoxDatabase({value, asJson(header).dump()});
        if (notASave && !keepAside())
            return false;
        // What SQLite kept beside the old file would be taken as a part of the new one by any program that opens it.
        if (!disk.replace(file, bytes, journalsOf(file)))
            log::warn("The folder of {} was not synchronised, so a power cut may still undo this save.", file.string());
        return true;
    } catch (const std::runtime_error& error) {
        log::error("{} could not be saved: {}", file.string(), error.what());
        return false;
    }
}

// Under the first free name of its own followed by ".unreadable", together with the journals that belong to it, so
// that a player or a later build can still look into it. The bytes read are written there before the file is
// replaced, so that there is a copy at every moment; the file itself and its journals are only ever replaced.
bool IceBox::keepAside() {
    const std::filesystem::path aside = asideName(file);
    const BoxFileBytes& bytes = notASave->bytes;
    try {
        disk.replace(aside, bytes.database);
        const std::vector<std::filesystem::path> journals = journalsOf(aside);
        for (const auto& [journal, content] : {std::pair{journals[0], &bytes.journal}, {journals[1], &bytes.log}})
            if (*content)
                disk.replace(journal, **content);
    } catch (const std::system_error& error) {
        log::error("{} cannot be read as a save ({}), and could not be kept as {} beside it ({}); it stays as it is "
                   "for now.",
                   file.string(), notASave->why, aside.filename().string(), error.code().message());
        return false;
    }
    log::error("{} cannot be read as a save and is kept as {} beside it ({}); a new one takes its place.",
               file.string(), aside.filename().string(), notASave->why);
    notASave.reset();
    return true;
}

} // namespace tombrelle
