// Reports what the game asks of the world outside it to whoever watches: the playtest driver, or nobody.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string_view>

namespace tombrelle {

class ServiceLog {
public:
    using Observer =
        std::function<void(std::string_view service, std::string_view call, const nlohmann::json& arguments)>;

    void observe(Observer function) { observer = std::move(function); }

    void record(std::string_view service, std::string_view call) const;
    void record(std::string_view service, std::string_view call, const nlohmann::json& arguments) const;

private:
    Observer observer;
};

} // namespace tombrelle
