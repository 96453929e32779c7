// GET requests over http and https. Each is answered once, between two frames: with an error when it takes too long.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace tombrelle {

inline bool isWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

struct HttpResult {
    bool isError = false;
    std::string response;
};

class Http {
public:
    virtual ~Http() = default;

    virtual void get(const std::string& address, std::function<void(const HttpResult&)> onAnswer) = 0;

    // The file appears under its name only once it is complete. The callback may be empty.
    virtual void download(const std::string& address, const std::filesystem::path& file,
                          std::function<void(bool arrived)> onAnswer) = 0;

    // Hears whenever the platform learns that the network is there, or that it is not.
    virtual void watchReachability(std::function<void(bool isReachable)> listener) = 0;
};

} // namespace tombrelle
