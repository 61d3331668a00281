#pragma once
// Asynchronous HTTP GET over libcurl's multi interface, without threads of its own: the
// transfers advance when Step() runs, once per frame on the main thread, and, in the player,
// between frames while it waits on the client's sockets (WaitUntil). Every completion
// callback runs inside Step() (or inside Abort), never inside a wait. Each world has one
// client, made on first use and stepped in the world's PreUpdate phase, so a request that
// ended before or during a frame wakes its routine in that frame.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/WebRequest.h"

typedef void CURLM;

namespace engine {

class World;

struct HttpSettings {
    // Time allowed to connect; 0 keeps libcurl's default.
    std::chrono::milliseconds connectTimeout{15000};
    // Time allowed for the whole request; 0 means no limit. The default leaves room for a
    // body at the size cap on a slow mobile link.
    std::chrono::milliseconds overallTimeout{300000};
    // A transfer that moves fewer than stallBytesPerSecond bytes a second for stallTime
    // (waiting for an answer included) ends as a network error, long before the overall
    // timeout; either at 0 turns the check off.
    std::uint32_t stallBytesPerSecond = 1024;
    std::chrono::seconds stallTime{30};
    // A body above this many bytes fails the request as a network error.
    std::uint64_t maxBodyBytes = std::uint64_t{256} << 20;
    // HTTP redirects followed (only to http and https addresses).
    int maxRedirects = 8;
};

class HttpClient {
  public:
    explicit HttpClient(HttpSettings settings = {});
    // The form the per-world service uses: the default settings at the time.
    explicit HttpClient(World& world);
    // Aborts every request still in flight (their callbacks run).
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The client of the current world (std::logic_error when there is none). It lives as
    // long as that world; its requests still in flight are aborted when the world goes.
    static HttpClient& Current();
    static HttpClient& ForWorld(World& world);
    // Settings of the clients made from now on (the host sets them from its options).
    static void SetDefaultSettings(const HttpSettings& settings);
    static HttpSettings DefaultSettings();

    const HttpSettings& Settings() const { return settings_; }
    // Applies to requests started afterwards.
    void SetSettings(const HttpSettings& settings) { settings_ = settings; }

    // Starts a GET; the transfer begins at the next Step() or WaitUntil(). Only http and https
    // addresses are fetched; anything else ends as a network error, reported at a Step().
    std::shared_ptr<WebRequest> Get(const std::string& url);
    // The same with a tighter body cap for this request (the smaller of the two holds), for
    // answers that are small by nature and parsed at once.
    std::shared_ptr<WebRequest> Get(const std::string& url, std::uint64_t maxBodyBytes);

    // Moves every transfer as far as it goes without blocking and completes the ended ones.
    void Step();
    // Moves the transfers as their data arrives, sleeping on their sockets, until deadline or
    // until none is still moving; runs no completion (the next Step() does). For the time a
    // host waits between frames, so that a request costs at most one frame of latency.
    void WaitUntil(std::chrono::steady_clock::time_point deadline);

    std::size_t InFlight() const { return inFlight_.size(); }

  private:
    friend class WebRequest;
    void Detach(WebRequest& request);  // removes a request from the multi handle
    // Performs until libcurl would block; the number of transfers still moving.
    int Perform();

    HttpSettings settings_;
    CURLM* multi_ = nullptr;
    std::vector<std::shared_ptr<WebRequest>> inFlight_;
};

}  // namespace engine
