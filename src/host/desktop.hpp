// The user's desktop beyond our own window. This base class touches nothing, which is what the playtest driver wants.
#pragma once

#include <string>

namespace tombrelle {

class Desktop {
public:
    virtual ~Desktop() = default;

    // Answers whether a browser or a mail program took it.
    virtual bool openAddress(const std::string&) { return true; }

    virtual void copyText(const std::string&) {}
    virtual void keepScreenAwake() {}
};

} // namespace tombrelle
