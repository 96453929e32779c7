#include "core/save/ice_box.hpp"

#include "core/json_codec.hpp"
#include "core/log.hpp"
#include "core/save/box_database.hpp"

#include <fmt/format.h>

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

// Another program may have left a change in the file's journal, which SQLite itself then reads with the file.
bool hasJournal(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::ranges::any_of(journalsOf(file),
                               [&](const std::filesystem::path& journal) { return exists(journal, ignored); });
}

} // namespace

void IceBox::load(UnixSeconds now) {
    items = Json::object();
    header = {.created = now, .modified = now, .saved = now};
    fault.reset();
    notASave.reset();

    std::optional<BoxRow> row;
    try {
        std::string bytes = disk.readWhole(file);
        const bool journal = hasJournal(file);
        if (bytes.empty() && !journal)
            return;
        row = journal ? readBoxDatabase(file) : unpackBoxDatabase(std::move(bytes));
        if (!row)
            notASave = "it is no database with a box in it";
    } catch (const std::system_error& error) {
        if (error.code() != std::errc::no_such_file_or_directory)
            fault = error.code().message();
    } catch (const std::runtime_error& error) {
        notASave = error.what();
    }
    if (!row)
        return;

    const std::optional<BoxHeader> stored = parseHeader(row->header);
    if (!stored) {
        notASave = "its header is no JSON record";
        return;
    }
    header = *stored;
    // A box that fails its signature loads empty, as a changed file must; its bytes may still be all that is left of
    // a profile that the disk damaged, so they are kept aside like any other file that holds no save.
    if (!signer.ac(header.cs, row->value)) {
        notASave = "what it holds does not match its signature";
        return;
    }
    if (Json value = parseOrDiscard(row->value); value.is_object())
        items = std::move(value);
    else
        notASave = "what it holds is no JSON record";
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
        if (notASave)
            keepAside();
        if (!disk.replace(file, bytes))
            log::warn("The folder of {} was not synchronised, so a power cut may still undo this save.", file.string());
        dropJournals();
        return true;
    } catch (const std::runtime_error& error) {
        log::error("{} could not be saved: {}", file.string(), error.what());
        return false;
    }
}

// Under the first free name of its own followed by ".unreadable", together with the journals that belong to it, so
// that a player or a later build can still look into it.
void IceBox::keepAside() {
    std::filesystem::path aside = file.string() + ".unreadable";
    for (int number = 2; std::filesystem::exists(aside); ++number)
        aside = fmt::format("{}.unreadable-{}", file.string(), number);
    disk.move(file, aside);
    log::error("{} cannot be read as a save and is kept as {} beside it ({}); a new one takes its place.",
               file.string(), aside.filename().string(), *notASave);
    notASave.reset();

    const std::vector<std::filesystem::path> journals = journalsOf(file);
    const std::vector<std::filesystem::path> asideJournals = journalsOf(aside);
    for (std::size_t index = 0; index < journals.size(); ++index) {
        std::error_code ignored;
        std::filesystem::rename(journals[index], asideJournals[index], ignored);
    }
}

// What SQLite kept beside the old file would be taken as a part of the new one by any other program that opens it.
void IceBox::dropJournals() const {
    for (const std::filesystem::path& journal : journalsOf(file)) {
        std::error_code ignored;
        std::filesystem::remove(journal, ignored);
    }
}

} // namespace tombrelle
