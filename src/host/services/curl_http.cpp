/*
 * Runs HTTP requests through one libcurl multi handle, so that a frame never waits for the
 * network. A request becomes a Transfer with its own time-out; poll() moves the bytes on each
 * frame and picks out the transfers that have ended. The end of a transfer and its time-out both
 * lead to finish(), which drops the transfer, tells the reachability listeners and then calls the
 * requester back. A download is the same request with an answer that writes the body to a file.
 */
#include "host/services/curl_http.hpp"

#include "core/properties/services.hpp"
#include "engine/files.hpp"

#include <curl/curl.h>
#include <nlohmann/json.hpp>

namespace tombrelle {

namespace {

constexpr std::size_t largestAnswer = std::size_t{8} * 1024 * 1024;
constexpr long mostRedirects = 5;
constexpr auto allowedProtocols = "http,https";

// libcurl takes any return value other than count as a failure and ends the transfer. With
// 8,388,000 bytes held, another 1,000 would pass the limit of 8,388,608, so 0 is returned and the
// request ends as an error.
std::size_t appendToBody(const char* bytes, std::size_t, std::size_t count, void* destination) {
    auto& body = *static_cast<std::string*>(destination);
    if (body.size() + count > largestAnswer)
        return 0;
    body.append(bytes, count);
    return count;
}

// A query may hold a key.
std::string withoutQuery(const std::string& address) {
    return address.substr(0, address.find('?'));
}

// An HTTP error such as 404 still proves that a server answered, so it counts as reachable. Other
// failures, a time-out among them, prove nothing either way and give nullopt, which leaves the
// listeners uncalled.
std::optional<bool> reachabilityShownBy(int curlCode) {
    if (curlCode == CURLE_COULDNT_RESOLVE_HOST || curlCode == CURLE_COULDNT_CONNECT)
        return false;
    if (curlCode == CURLE_OK || curlCode == CURLE_HTTP_RETURNED_ERROR)
        return true;
    return std::nullopt;
}

} // namespace

struct CurlHttp::Session {
    // The comma operator makes sure that the global set-up comes before the first handle. The
    // destructor undoes the two in reverse.
    Session() : multi((curl_global_init(CURL_GLOBAL_DEFAULT), curl_multi_init())) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    ~Session() {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    CURLM* multi;
};

// libcurl holds a pointer to body, and the time-out holds a reference to the whole object, so a
// Transfer must stay at one address. Hence the deleted copies and the std::list that holds them.
struct CurlHttp::Transfer {
    Transfer(CURLM* multi, const std::string& address) : multi(multi) {
        curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, allowedProtocols);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, allowedProtocols);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, mostRedirects);
        // Turns a status of 400 or above into an error code, so an error page is not handed over
        // as a response.
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendToBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
        curl_multi_add_handle(multi, easy);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        // The easy handle has to leave the multi handle before it is cleaned up.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    std::string body;
    std::function<void(const HttpResult&)> onAnswer;
    Timer timeout;
};

CurlHttp::CurlHttp(EventLoop& loop, const ServiceLog& log) : log(log), scope(loop) {
    scope.listen(enterFrame, [this] { poll(); });
}

// Defined here because Session and Transfer are complete types only in this file. Members go in
// reverse order of declaration, so the transfers leave the multi handle before the session
// destroys it.
CurlHttp::~CurlHttp() = default;

void CurlHttp::get(const std::string& address, std::function<void(const HttpResult&)> onAnswer) {
    log.record("http", "get", {{"url", withoutQuery(address)}});
    begin(address, std::move(onAnswer));
}

void CurlHttp::download(const std::string& address, const std::filesystem::path& file,
                        std::function<void(bool)> onAnswer) {
    log.record("http", "download", {{"url", withoutQuery(address)}, {"file", file.filename().string()}});
    begin(address, [file, onAnswer = std::move(onAnswer)](const HttpResult& result) {
        // An empty body counts as a failed download, and no file is written for it.
        const bool arrived = !result.isError && !result.response.empty() && writeFile(file, result.response);
        callIfSet(onAnswer, arrived);
    });
}

void CurlHttp::watchReachability(std::function<void(bool)> listener) {
    reachabilityListeners.push_back(std::move(listener));
}

void CurlHttp::awaitActivity(int mostMilliseconds) {
    if (isBusy())
        curl_multi_poll(session->multi, nullptr, 0, mostMilliseconds, nullptr);
}

void CurlHttp::begin(const std::string& address, std::function<void(const HttpResult&)> onAnswer) {
    if (!session)
        session = std::make_unique<Session>();
    Transfer& transfer = transfers.emplace_back(session->multi, address);
    transfer.onAnswer = std::move(onAnswer);
    transfer.timeout = scope.after(properties::httpRequestTimeoutSeconds * 1000,
                                   [this, &transfer] { finish(transfer, CURLE_OPERATION_TIMEDOUT); });
}

void CurlHttp::poll() {
    if (!isBusy())
        return;
    int left = 0;
    curl_multi_perform(session->multi, &left);
    while (const CURLMsg* const message = curl_multi_info_read(session->multi, &left))
        if (message->msg == CURLMSG_DONE)
            finish(*std::ranges::find(transfers, message->easy_handle, &Transfer::easy), message->data.result);
}

void CurlHttp::finish(Transfer& transfer, int curlCode) {
    const bool isError = curlCode != CURLE_OK;
    // The body and the callback are moved out first, because remove_if destroys the transfer. By
    // the time the callback runs the request is off the list, so the callback may start another
    // one.
    const HttpResult result{isError, isError ? "" : std::move(transfer.body)};
    const auto onAnswer = std::move(transfer.onAnswer);
    transfer.timeout.cancel();
    transfers.remove_if([&](const Transfer& each) { return &each == &transfer; });

    if (isError)
        log.record("http", "failed", {{"reason", curl_easy_strerror(static_cast<CURLcode>(curlCode))}});
    if (const std::optional<bool> isReachable = reachabilityShownBy(curlCode))
        for (const auto& listener : reachabilityListeners)
            listener(*isReachable);
    onAnswer(result);
}

} // namespace tombrelle
