/*
 * Hands each call to the observer, if one is set; a call without arguments passes an empty JSON
 * object.
 */
#include "host/service_log.hpp"

#include <nlohmann/json.hpp>

namespace tombrelle {

void ServiceLog::record(std::string_view service, std::string_view call) const {
    record(service, call, nlohmann::json::object());
}

void ServiceLog::record(std::string_view service, std::string_view call, const nlohmann::json& arguments) const {
    if (observer)
        observer(service, call, arguments);
}

} // namespace tombrelle
