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
    : main(ice.loadBox("options", now)), backup(ice.loadBox("options_backup", now)) {}

nlohmann::json ProfileBoxes::restore() {
    const nlohmann::json* inMain = recordIn(main);
    const nlohmann::json* inBackup = recordIn(backup);

    // A main file that could not be read last time has missed all that was played since.
    if (inMain)
        return inBackup && backup.header.ahead ? *inBackup : *inMain;

    if (!inBackup)
        for (const IceBox* box : {&main, &backup})
            if (const auto& fault = box->readFault())
                throw ResourceError(box->file, "cannot be read: " + *fault);

    log::error("No database found, trying to recover or creating new.");
    return inBackup ? *inBackup : nlohmann::json::object();
}

bool ProfileBoxes::save(const nlohmann::json& record, UnixSeconds now) {
    main.store(item, record, now);
    backup.store(item, record, now);

    if (main.readFault()) {
        backup.header.ahead = true;
        return backup.save(now);
    }
    if (!main.save(now))
        return false;

    // As long as the backup's file claims to be ahead, it is the one that a launch believes.
    const bool wasAhead = std::exchange(backup.header.ahead, false);
    if (backup.save(now))
        return true;
    backup.header.ahead = wasAhead;
    return !wasAhead;
}

} // namespace tombrelle
