// Real HTTP through libcurl, polled once a frame. It opens no connection unless it is asked for something, so all it
// knows about the network is what its requests have met.
#pragma once

#include "engine/loop/scope.hpp"
#include "host/service_log.hpp"
#include "platform/http.hpp"

#include <list>

namespace tombrelle {

class CurlHttp : public Http {
public:
    // The loop does the polling and measures the time-outs.
    CurlHttp(EventLoop& loop, const ServiceLog& log);
    ~CurlHttp() override;

    void get(const std::string& address, std::function<void(const HttpResult&)> onAnswer) override;
    void download(const std::string& address, const std::filesystem::path& file,
                  std::function<void(bool arrived)> onAnswer) override;
    void watchReachability(std::function<void(bool isReachable)> listener) override;

    bool isBusy() const { return !transfers.empty(); }

    // While requests are under way, sleeps until one of them stirs. A virtual clock would outrun them without this.
    void awaitActivity(int mostMilliseconds);

private:
    struct Session;
    struct Transfer;

    void begin(const std::string& address, std::function<void(const HttpResult&)> onAnswer);
    void poll();
    void finish(Transfer& transfer, int curlCode);

    const ServiceLog& log;
    std::unique_ptr<Session> session; // made for the first request
    std::list<Transfer> transfers;
    std::vector<std::function<void(bool)>> reachabilityListeners;
    Scope scope;
};

} // namespace tombrelle
