// A named box of JSON items that lives, signed, in a file of its own.
#pragma once

#include "core/save/box_file.hpp"
#include "core/save/sql_addon.hpp"
#include "platform/wall_clock.hpp"

#include <nlohmann/json.hpp>

#include <optional>

namespace tombrelle {

struct BoxHeader {
    int version = 1;
    UnixSeconds created = 0;
    UnixSeconds modified = 0;
    UnixSeconds saved = 0;
    std::string cs;     // the signature of the items' text
    bool ahead = false; // it was saved while its twin could not be
};

class IceBox {
public:
    IceBox(std::filesystem::path file, Disk& disk, const SqlAddon& signer)
        : file(std::move(file)), disk(disk), signer(signer) {}

    // A file that is missing, damaged or tampered with gives an empty box. Neither the file nor its journals change.
    void load(UnixSeconds now);

    // Why the file, although it is there, could not be read now. Such a file may be whole, and is never overwritten.
    const std::optional<std::string>& readFault() const { return fault; }

    // Whether the file stays as it is on purpose, since it could not be read now or not yet be kept aside.
    bool isLeftAsItIs() const { return fault || notASave; }

    // Null when there is no such item.
    nlohmann::json* retrieve(const std::string& key);

    // In memory only. A null value removes the item.
    void store(const std::string& key, nlohmann::json value, UnixSeconds now);

    // Answers whether it worked. When it did not, an error is logged and the file is as it was. A file that holds no
    // save is first kept aside.
    bool save(UnixSeconds now);

    const std::filesystem::path file;
    BoxHeader header;

private:
    Disk& disk;
    const SqlAddon& signer;
    bool keepAside();

    struct NotASave {
        std::string why;
        BoxFileBytes bytes; // as read, to be kept
    };

    nlohmann::json items = nlohmann::json::object();
    std::optional<std::string> fault;
    std::optional<NotASave> notASave; // the bytes, although they could be read, held no box
};

} // namespace tombrelle
