#pragma once
// Asynchronous HTTP GET over libcurl's multi interface, without threads of its own: the
// transfers advance only when Step() runs, once per frame on the main thread, and every
// completion callback runs inside Step() (or inside Abort).

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/WebRequest.h"

typedef void CURLM;

namespace engine {

struct HttpSettings {
    // Time allowed to connect; 0 keeps libcurl's default.
    std::chrono::milliseconds connectTimeout{15000};
    // Time allowed for the whole request; 0 means no limit. The default leaves room for a
    // body at the size cap on a slow mobile link.
    std::chrono::milliseconds overallTimeout{300000};
    // A body above this many bytes fails the request as a network error.
    std::uint64_t maxBodyBytes = std::uint64_t{256} << 20;
    // HTTP redirects followed (only to http and https addresses).
    int maxRedirects = 8;
};

class HttpClient {
public:
    explicit HttpClient(HttpSettings settings = {});
    // Aborts every request still in flight (their callbacks run).
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    const HttpSettings& Settings() const { return settings_; }
    // Applies to requests started afterwards.
    void SetSettings(const HttpSettings& settings) { settings_ = settings; }

    // Starts a GET; the transfer begins at the next Step(). Only http and https addresses
    // are fetched; anything else ends as a network error at that step.
    std::shared_ptr<WebRequest> Get(const std::string& url);

    // Moves every transfer as far as it goes without blocking and completes the ended ones.
    void Step();

    std::size_t InFlight() const { return inFlight_.size(); }

private:
    friend class WebRequest;
    void Detach(WebRequest& request);  // removes a request from the multi handle

    HttpSettings settings_;
    CURLM* multi_ = nullptr;
    std::vector<std::shared_ptr<WebRequest>> inFlight_;
};

}  // namespace engine
