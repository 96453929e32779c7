// The save store: one box to a name, each in a file of the documents folder.
#pragma once

#include "core/save/ice_box.hpp"

#include <map>

namespace tombrelle {

class Ice {
public:
    Ice(std::filesystem::path documents, std::string signingText, Disk& disk)
        : documents(std::move(documents)), signer(std::move(signingText)), disk(disk) {}

    // The first call for a name reads the box. Nothing is written before its user has decided what the box holds.
    IceBox& loadBox(const std::string& name, UnixSeconds now) {
        const auto [entry, isNew] = boxes.try_emplace(name, documents / (name + ".ice"), disk, signer);
        IceBox& box = entry->second;
        if (isNew)
            box.load(now);
        return box;
    }

private:
    std::filesystem::path documents;
    SqlAddon signer;
    Disk& disk;
    std::map<std::string, IceBox> boxes;
};

} // namespace tombrelle
