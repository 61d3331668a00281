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
    closing_ = true;
    // Aborting runs callbacks, which may abort other requests or make new ones (those end at
    // once, see Get): take each list's front until all are empty.
    for (List* list : {&moving_, &ended_, &queued_}) {
        while (!list->empty()) {
            const std::shared_ptr<WebRequest> request = list->front();
            request->Abort();
        }
    }
    curl_multi_cleanup(multi_);
}

std::shared_ptr<WebRequest> HttpClient::Get(const std::string& url) {
    return Get(url, settings_.maxBodyBytes);
}

std::shared_ptr<WebRequest> HttpClient::Get(const std::string& url, std::uint64_t maxBodyBytes) {
    std::shared_ptr<WebRequest> request(new WebRequest(url, settings_));
    request->maxBodyBytes_ = std::min(maxBodyBytes, settings_.maxBodyBytes);
    if (closing_) {  // made by a callback while this client goes: it could never move
        request->Fail("Request aborted");
        return request;
    }
    request->client_ = this;
    request->stage_ = Stage::Queued;
    request->node_ = queued_.insert(queued_.end(), request);
    return request;
}

HttpClient::List& HttpClient::ListOf(Stage stage) {
    switch (stage) {
        case Stage::Queued: return queued_;
        case Stage::Moving: return moving_;
        case Stage::Ended: return ended_;
        case Stage::None: break;
    }
    throw std::logic_error("a web request outside its client's lists");
}

void HttpClient::MoveTo(WebRequest& request, Stage stage) {
    List& to = ListOf(stage);
    to.splice(to.end(), ListOf(request.stage_), request.node_);
    request.stage_ = stage;
}

void HttpClient::StartQueued() {
    const std::size_t bound = std::max<std::size_t>(settings_.maxTransfers, 1);
    while (!queued_.empty() && moving_.size() < bound) Start(*queued_.front());
}

void HttpClient::Start(WebRequest& request) {
    const HttpSettings& settings = request.settings_;
    CURL* easy = curl_easy_init();
    if (!easy) {
        request.failure_ = "Cannot make a transfer";
        MoveTo(request, Stage::Ended);
        return;
    }
    request.easy_ = easy;
    request.curlError_ = std::make_unique<std::array<char, CURL_ERROR_SIZE>>();
    curl_easy_setopt(easy, CURLOPT_URL, request.url_.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, settings.maxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(settings.maxRedirects));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.overallTimeout.count()));
    if (settings.stallBytesPerSecond > 0 && settings.stallTime.count() > 0) {
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(settings.stallBytesPerSecond));
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(settings.stallTime.count()));
    }
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes_));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request.curlError_->data());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebRequest::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &request);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &request);
    if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        request.easy_ = nullptr;
        request.failure_ = "Cannot start the transfer";
        MoveTo(request, Stage::Ended);
        return;
    }
    MoveTo(request, Stage::Moving);
}

void HttpClient::ReleaseTransfer(WebRequest& request) {
    if (!request.easy_) return;
    CURL* easy = static_cast<CURL*>(request.easy_);
    curl_multi_remove_handle(multi_, easy);
    curl_easy_cleanup(easy);
    request.easy_ = nullptr;
}

bool HttpClient::Harvest() {
    bool any = false;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        // The message dies with its handle's removal: read it first.
        CURL* easy = msg->easy_handle;
        const CURLcode result = msg->data.result;
        char* self = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &self);
        WebRequest& request = *reinterpret_cast<WebRequest*>(self);
        long code = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        request.responseCode_ = code;
        request.curlCode_ = result;
        // The connection stays in the multi handle's cache for the next transfer.
        ReleaseTransfer(request);
        MoveTo(request, Stage::Ended);
        any = true;
    }
    return any;
}

int HttpClient::Perform() {
    int running = 0;
    // Bounded only against a socket that stays ready without libcurl taking anything from it.
    for (int round = 0; round < 4096; ++round) {
        StartQueued();
        if (moving_.empty()) return 0;
        if (curl_multi_perform(multi_, &running) != CURLM_OK) return running;
        // A finished transfer frees its slot: the next queued one starts at once.
        if (Harvest() && !queued_.empty()) continue;
        if (running == 0) return 0;
        // One perform reads a bounded amount per transfer: go on while a socket has more.
        int ready = 0;
        if (curl_multi_poll(multi_, nullptr, 0, 0, &ready) != CURLM_OK || ready == 0) return running;
    }
    return running;
}

void HttpClient::WaitUntil(std::chrono::steady_clock::time_point deadline) {
    using namespace std::chrono;
    while (Perform() > 0) {
        // Whole milliseconds, rounded down: the host sleeps out what is left below one.
        const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
        if (left <= 0) return;
        const int timeout = static_cast<int>(std::min<long long>(left, 1000));
        if (curl_multi_poll(multi_, nullptr, 0, timeout, nullptr) != CURLM_OK) return;
    }
}

void HttpClient::Step() {
    if (!moving_.empty() || !queued_.empty()) Perform();
    // Completing one may start, abort or drop others: take the front until none is left,
    // holding it while its callbacks run.
    while (!ended_.empty()) {
        const std::shared_ptr<WebRequest> request = ended_.front();
        request->Conclude();
    }
}

std::shared_ptr<WebRequest> HttpClient::Detach(WebRequest& request) {
    ReleaseTransfer(request);
    request.client_ = nullptr;
    if (request.stage_ == Stage::None) return nullptr;
    List& list = ListOf(request.stage_);
    std::shared_ptr<WebRequest> held = std::move(*request.node_);
    list.erase(request.node_);
    request.stage_ = Stage::None;
    return held;
}

}  // namespace engine
