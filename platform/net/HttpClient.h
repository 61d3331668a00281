#pragma once
// Asynchronous HTTP GET over libcurl's multi interface, without threads of its own: the
// transfers advance when Step() runs, once per frame on the main thread, and, in the player,
// between frames while it waits on the client's sockets (WaitUntil). At most
// HttpSettings::maxTransfers move at once; the other requests wait in the order made. Every
// completion callback runs inside Step() (or inside Abort), never inside a wait. Each world
// has one client, made on first use and stepped in the world's PreUpdate phase, so a request
// that ended before or during a frame wakes its routine in that frame.

#include <chrono>
#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "platform/net/HttpSettings.h"
#include "platform/net/WebRequest.h"

typedef void CURLM;

namespace engine {

class World;

class HttpClient {
  public:
    explicit HttpClient(HttpSettings settings = {});
    // The form the per-world service uses: the default settings at the time.
    explicit HttpClient(World& world);
    // Aborts every request not yet ended, queued ones included (their callbacks run; a
    // request they make meanwhile ends aborted at once).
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
    // Applies to requests made afterwards; a new maxTransfers holds from the next Step() or
    // WaitUntil() (transfers over a lowered bound run to their end).
    void SetSettings(const HttpSettings& settings) { settings_ = settings; }

    // Makes a GET; its transfer begins at the next Step() or WaitUntil() with a free slot,
    // after every request made before it. Only http and https addresses are fetched;
    // anything else ends as a network error, reported at a Step().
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

    // Transfers moving now (at most maxTransfers), and requests waiting for one to end.
    std::size_t InFlight() const { return moving_.size(); }
    std::size_t Queued() const { return queued_.size(); }

  private:
    friend class WebRequest;
    using Stage = WebRequest::Stage;
    using List = std::list<std::shared_ptr<WebRequest>>;

    List& ListOf(Stage stage);
    void MoveTo(WebRequest& request, Stage stage);  // constant time, keeps the request's node
    // Drops a request from the client (and its transfer, if any) in constant time; the
    // client's reference to it, null when it held none.
    std::shared_ptr<WebRequest> Detach(WebRequest& request);
    // Starts queued requests, oldest first, while fewer than the bound are moving.
    void StartQueued();
    void Start(WebRequest& request);
    void ReleaseTransfer(WebRequest& request);
    // Moves the finished transfers to ended_, freeing their slots; true when any finished.
    bool Harvest();
    // Performs until libcurl would block, starting queued requests as slots free up; the
    // number of transfers still moving.
    int Perform();

    HttpSettings settings_;
    CURLM* multi_ = nullptr;
    bool closing_ = false;
    // Every request not yet completed is in exactly one of these, the client holding it.
    List queued_;  // not started, in the order made
    List moving_;  // transfers on the multi handle
    List ended_;   // transfers finished (or failed to start), completed at the next Step()
};

}  // namespace engine
