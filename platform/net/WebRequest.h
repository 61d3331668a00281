#pragma once
// One HTTP GET and its outcome: the body as bytes and as text, the status, the error text
// and the two error flags. Made by HttpClient, completed on the main thread while the
// client is stepped; the caller keeps it alive with its shared pointer, and a routine
// waits for it with `co_await request`.

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/AsyncOperation.h"
#include "platform/net/HttpSettings.h"

namespace engine {

class HttpClient;

class WebRequest : public AsyncOperation {
  public:
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest() override;

    const std::string& Url() const { return url_; }

    // IsDone(): true once the request ended, one way or another; the fields below are
    // final then. Progress(): the share of the announced body received so far.
    // The final answer's status is outside 200..299 (the body is kept): a 4xx or 5xx, and
    // also a 304 or a 3xx without a location to follow.
    bool IsHttpError() const { return httpError_; }
    // No complete answer: refused or dropped connection, timeout, bad address, a body over
    // the size cap, a stalled transfer (see HttpSettings), an abort.
    bool IsNetworkError() const { return networkError_; }
    // Empty on success; never empty when either flag is set. For an HTTP error it is the
    // status line ("HTTP/1.1 404 Not Found"). Control characters in it are replaced
    // (text::WithoutControlCharacters), whatever the server sent.
    const std::string& Error() const { return error_; }
    // The final status code, 0 when no answer came.
    long ResponseCode() const { return responseCode_; }

    // The body as received (after redirects), empty when nothing came.
    std::span<const std::uint8_t> Bytes() const { return body_; }
    // Moves the body out (Bytes() is empty afterwards); for callers that change it in place.
    std::vector<std::uint8_t> TakeBytes() { return std::move(body_); }
    // The body decoded as text: by the charset the Content-Type names, UTF-8 when it names
    // none or one this machine cannot decode. Undecodable bytes become U+FFFD and a leading
    // byte-order mark is dropped, so the result is always well-formed UTF-8.
    std::string Text() const;
    // The last value of a response header (case-insensitive name), "" when absent.
    std::string ResponseHeader(std::string_view name) const;

    // Ends a request not yet done as a network error "Request aborted"; its completion
    // callbacks run at once. A request still queued never starts. Does nothing once done.
    void Abort();

  private:
    friend class HttpClient;

    // Where the request is in its client.
    enum class Stage { None, Queued, Moving, Ended };

    WebRequest(std::string url, const HttpSettings& settings);
    // Sets the outcome from the ended transfer (curlCode_, responseCode_, failure_).
    void Conclude();
    void Fail(std::string error);  // ends as a network error
    void Finish();                 // detaches and completes (runs the callbacks)
    std::string SizeCapText() const;
    void ReserveBody();  // for the announced length, within the body cap
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);

    std::string url_;
    bool httpError_ = false;
    bool networkError_ = false;
    std::string error_;
    long responseCode_ = 0;
    std::vector<std::uint8_t> body_;
    std::vector<std::pair<std::string, std::string>> headers_;  // of the final response
    std::string statusLine_;
    std::uint64_t announcedLength_ = 0;  // Content-Length of the final response, 0 if none

    // The request in its client, until it completes.
    HttpSettings settings_;         // those of the time it was made
    HttpClient* client_ = nullptr;  // the client holding it
    Stage stage_ = Stage::None;
    std::list<std::shared_ptr<WebRequest>>::iterator node_;  // in the client's list of stage_
    // The transfer, from its start; a queued request holds nothing of libcurl's.
    void* easy_ = nullptr;  // the libcurl easy handle, while moving
    std::uint64_t maxBodyBytes_ = 0;
    int curlCode_ = 0;                                  // the CURLcode it ended with
    std::string failure_;                               // our own reason to stop it (size cap)
    std::unique_ptr<std::array<char, 256>> curlError_;  // libcurl's detailed error text
};

// Decodes text bytes by the charset of a Content-Type value (see WebRequest::Text).
std::string DecodeHttpText(std::span<const std::uint8_t> bytes, std::string_view contentType);

}  // namespace engine
