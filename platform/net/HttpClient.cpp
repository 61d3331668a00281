#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <stdexcept>

#include "platform/core/WorldService.h"

namespace engine {

namespace {

// libcurl's global set-up is not thread-safe; the client is made on the main thread, and
// the first one does it for the process.
void EnsureCurlGlobal() {
    static const bool ready = [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw std::runtime_error("libcurl failed to initialise");
        return true;
    }();
    (void)ready;
}

HttpSettings& DefaultSettingsSlot() {
    static HttpSettings settings;
    return settings;
}

}  // namespace

HttpClient& HttpClient::Current() { return ForWorld(World::Require()); }

HttpClient& HttpClient::ForWorld(World& world) { return WorldService<HttpClient>(world); }

void HttpClient::SetDefaultSettings(const HttpSettings& settings) { DefaultSettingsSlot() = settings; }

HttpSettings HttpClient::DefaultSettings() { return DefaultSettingsSlot(); }

HttpClient::HttpClient(World&) : HttpClient(DefaultSettingsSlot()) {}

HttpClient::HttpClient(HttpSettings settings) : settings_(settings) {
    EnsureCurlGlobal();
    multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error("libcurl failed to make a multi handle");
}

HttpClient::~HttpClient() {
    auto pending = inFlight_;
    for (auto& request : pending) request->Abort();
    curl_multi_cleanup(multi_);
}

std::shared_ptr<WebRequest> HttpClient::Get(const std::string& url) {
    return Get(url, settings_.maxBodyBytes);
}

std::shared_ptr<WebRequest> HttpClient::Get(const std::string& url, std::uint64_t maxBodyBytes) {
    maxBodyBytes = std::min(maxBodyBytes, settings_.maxBodyBytes);
    std::shared_ptr<WebRequest> request(new WebRequest(url));
    CURL* easy = curl_easy_init();
    if (!easy) {
        request->Fail("Cannot make a transfer");
        return request;
    }
    request->easy_ = easy;
    request->maxBodyBytes_ = maxBodyBytes;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, settings_.maxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(settings_.maxRedirects));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings_.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(settings_.overallTimeout.count()));
    if (settings_.stallBytesPerSecond > 0 && settings_.stallTime.count() > 0) {
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(settings_.stallBytesPerSecond));
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(settings_.stallTime.count()));
    }
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->curlError_.data());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebRequest::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, request.get());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
    if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
        request->Fail("Cannot start the transfer");
        return request;
    }
    request->client_ = this;
    inFlight_.push_back(request);
    return request;
}

int HttpClient::Perform() {
    int running = 0;
    // Bounded only against a socket that stays ready without libcurl taking anything from it.
    for (int round = 0; round < 4096; ++round) {
        if (curl_multi_perform(multi_, &running) != CURLM_OK || running == 0) return running;
        // One perform reads a bounded amount per transfer: go on while a socket has more.
        int ready = 0;
        if (curl_multi_poll(multi_, nullptr, 0, 0, &ready) != CURLM_OK || ready == 0) return running;
    }
    return running;
}

void HttpClient::WaitUntil(std::chrono::steady_clock::time_point deadline) {
    using namespace std::chrono;
    while (!inFlight_.empty() && Perform() > 0) {
        // Whole milliseconds, rounded down: the host sleeps out what is left below one.
        const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
        if (left <= 0) return;
        const int timeout = static_cast<int>(std::min<long long>(left, 1000));
        if (curl_multi_poll(multi_, nullptr, 0, timeout, nullptr) != CURLM_OK) return;
    }
}

void HttpClient::Step() {
    if (inFlight_.empty()) return;
    Perform();
    // Collect first: completion callbacks may start or abort other requests.
    std::vector<std::pair<std::shared_ptr<WebRequest>, CURLcode>> ended;
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        for (auto& request : inFlight_)
            if (request->easy_ == msg->easy_handle) ended.emplace_back(request, msg->data.result);
    }
    for (auto& [request, code] : ended)
        if (!request->IsDone()) request->Conclude(code);
}

void HttpClient::Detach(WebRequest& request) {
    if (request.easy_) {
        CURL* easy = static_cast<CURL*>(request.easy_);
        curl_multi_remove_handle(multi_, easy);
        curl_easy_cleanup(easy);
        request.easy_ = nullptr;
    }
    request.client_ = nullptr;
    std::erase_if(inFlight_, [&](const std::shared_ptr<WebRequest>& r) { return r.get() == &request; });
}

}  // namespace engine
