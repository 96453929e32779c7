#include "core/profile/profile_boxes.hpp"

#include "core/log.hpp"
#include "engine/failure.hpp"

namespace tombrelle {
namespace {

constexpr const char* item = "options";

const nlohmann::json* recordIn(IceBox& box) {
    const nlohmann::json* record = box.retrieve(item);
    return record && record->is_object() ? record : nullptr;
}

} // namespace

ProfileBoxes::ProfileBoxes(Ice& ice, UnixSeconds now)
    : loadedAt(now), main(ice.loadBox("options", now)), backup(ice.loadBox("options_backup", now)) {}

nlohmann::json ProfileBoxes::restore() {
    const nlohmann::json* inMain = recordIn(main);
    const nlohmann::json* inBackup = recordIn(backup);

    if (!inMain && !inBackup)
        for (const IceBox* box : {&main, &backup})
            if (const auto& fault = box->readFault())
                throw UnreadableSave(box->file, "cannot be read now: " + *fault);

    nlohmann::json record = nlohmann::json::object();
    if (inMain) {
        record = inBackup && isAheadOfMain() ? *inBackup : *inMain;
    } else {
        log::error("No database found, trying to recover or creating new.");
        if (inBackup)
            record = *inBackup;
    }
    save(record, loadedAt);
    return record;
}

// A file that was left as it is has missed all that was played since, and its twin's header says so. Each file can
// have been left in its turn, in sessions of their own; the later of two such saves is the newer.
bool ProfileBoxes::isAheadOfMain() const {
    if (!backup.header.ahead)
        return false;
    return !main.header.ahead || backup.header.saved > main.header.saved;
}

bool ProfileBoxes::save(const nlohmann::json& record, UnixSeconds now) {
    main.store(item, record, now);
    backup.store(item, record, now);
    main.header.ahead = backup.isLeftAsItIs();

    // A main file left as it is keeps nothing of what is played meanwhile: the backup's says so.
    if (!main.save(now)) {
        if (!main.isLeftAsItIs())
            return false;
        backup.header.ahead = true;
        return backup.save(now);
    }

    // As long as the backup's file claims to be ahead, it is the one that a launch believes.
    const bool wasAhead = std::exchange(backup.header.ahead, false);
    if (backup.save(now))
        return true;
    backup.header.ahead = wasAhead;
    return !wasAhead;
}

} // namespace tombrelle
