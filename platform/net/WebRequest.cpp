#include "platform/net/WebRequest.h"

#include <curl/curl.h>
#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "platform/core/TextCodec.h"
#include "platform/net/HttpClient.h"

namespace engine {

namespace {

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// The charset parameter of a Content-Type value, "" when none.
std::string CharsetOf(std::string_view contentType) {
    std::size_t pos = contentType.find(';');
    while (pos != std::string_view::npos) {
        std::string_view rest = contentType.substr(pos + 1);
        const std::size_t next = rest.find(';');
        std::string_view param = Trim(rest.substr(0, next));
        const std::size_t eq = param.find('=');
        if (eq != std::string_view::npos && EqualsNoCase(Trim(param.substr(0, eq)), "charset")) {
            std::string_view value = Trim(param.substr(eq + 1));
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            return std::string(value);
        }
        pos = next == std::string_view::npos ? next : pos + 1 + next;
    }
    return {};
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Converts with iconv; every byte it cannot convert becomes U+FFFD. False when the charset
// is unknown to this machine.
bool Convert(std::span<const std::uint8_t> bytes, const std::string& charset, std::string& out) {
    iconv_t cd = iconv_open("UTF-8", charset.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    out.clear();
    char* in = const_cast<char*>(reinterpret_cast<const char*>(bytes.data()));
    std::size_t inLeft = bytes.size();
    std::string chunk(4096, '\0');
    while (inLeft > 0) {
        char* dst = chunk.data();
        std::size_t dstLeft = chunk.size();
        const std::size_t rc = iconv(cd, &in, &inLeft, &dst, &dstLeft);
        out.append(chunk.data(), chunk.size() - dstLeft);
        if (rc != static_cast<std::size_t>(-1)) break;
        if (errno == E2BIG) continue;
        out.append(kReplacement);
        if (errno == EINVAL) break;  // cut inside a character at the end
        ++in;                        // EILSEQ: skip the byte that cannot start a character
        --inLeft;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(cd);
    return true;
}

}  // namespace

std::string DecodeHttpText(std::span<const std::uint8_t> bytes, std::string_view contentType) {
    std::string charset = CharsetOf(contentType);
    std::string out;
    if (charset.empty() || !Convert(bytes, charset, out)) Convert(bytes, "UTF-8", out);
    if (out.starts_with("\xEF\xBB\xBF")) out.erase(0, 3);
    return out;
}

WebRequest::WebRequest(std::string url, const HttpSettings& settings)
    : url_(std::move(url)), settings_(settings) {}

// The client holds a reference until the request completes, and completing releases the
// transfer, so nothing of libcurl's is left here.
WebRequest::~WebRequest() = default;

std::string WebRequest::Text() const { return DecodeHttpText(body_, ResponseHeader("Content-Type")); }

std::string WebRequest::ResponseHeader(std::string_view name) const {
    for (auto it = headers_.rbegin(); it != headers_.rend(); ++it)
        if (EqualsNoCase(it->first, name)) return it->second;
    return {};
}

void WebRequest::Abort() {
    if (IsDone()) return;
    Fail("Request aborted");
}

void WebRequest::Fail(std::string error) {
    networkError_ = true;
    httpError_ = false;
    // Error texts carry what the server sent (a redirect's address, its own words) into
    // messages, logs and terminals: no control character gets through.
    error_ = text::WithoutControlCharacters(error);
    Finish();
}

void WebRequest::Finish() {
    // The client's reference, kept until the callbacks ran: the caller may hold none.
    const std::shared_ptr<WebRequest> keep = client_ ? client_->Detach(*this) : nullptr;
    Complete();
}

void WebRequest::Conclude() {
    const long code = responseCode_;
    const int curlCode = curlCode_;
    if (!failure_.empty()) {
        Fail(std::move(failure_));
        return;
    }
    if (curlCode == CURLE_FILESIZE_EXCEEDED) {  // an announced length over the cap
        Fail(SizeCapText());
        return;
    }
    if (curlCode != CURLE_OK) {
        std::string text = curlError_ && (*curlError_)[0] != '\0'
                               ? std::string(curlError_->data())
                               : std::string(curl_easy_strerror(static_cast<CURLcode>(curlCode)));
        Fail(text);
        return;
    }
    // Redirects with a location were followed; any other final answer than 2xx (a 304, a
    // 302 without a location, a 1xx) carries no content to use.
    if (code < 200 || code >= 300) {
        httpError_ = true;
        error_ = statusLine_.empty() ? "HTTP " + std::to_string(code)
                                     : text::WithoutControlCharacters(statusLine_);
    }
    Finish();
}

std::string WebRequest::SizeCapText() const {
    return "Response body exceeds the size cap of " + std::to_string(maxBodyBytes_) + " bytes";
}

void WebRequest::ReserveBody() {
    // Room for the announced body at once instead of regrowing (and copying) it on the way,
    // never above the cap: a length over it fails the transfer anyway. The length is only a
    // hint, so a failed reservation leaves the buffer to grow as the bytes come.
    const std::uint64_t bytes = std::min(announcedLength_, maxBodyBytes_);
    if (bytes <= body_.capacity() || bytes > body_.max_size()) return;
    try {
        body_.reserve(static_cast<std::size_t>(bytes));
    } catch (const std::exception&) {
    }
}

std::size_t WebRequest::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& request = *static_cast<WebRequest*>(self);
    const std::size_t n = size * count;
    if (request.body_.size() + n > request.maxBodyBytes_) {
        request.failure_ = request.SizeCapText();
        return CURL_WRITEFUNC_ERROR;
    }
    try {
        request.body_.insert(request.body_.end(), data, data + n);
    } catch (const std::exception&) {  // nothing may be thrown through libcurl
        request.failure_ = "Out of memory for the response body";
        return CURL_WRITEFUNC_ERROR;
    }
    if (request.announcedLength_ > 0)
        request.SetProgress(
            std::min(0.99f, static_cast<float>(static_cast<double>(request.body_.size()) /
                                               static_cast<double>(request.announcedLength_))));
    return n;
}

std::size_t WebRequest::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto& request = *static_cast<WebRequest*>(self);
    const std::size_t n = size * count;
    const std::string_view line = Trim(std::string_view(data, n));
    if (line.starts_with("HTTP/")) {
        // A new response begins (after a redirect or an interim answer): forget the last.
        request.statusLine_ = std::string(line);
        request.headers_.clear();
        request.body_.clear();
        request.announcedLength_ = 0;
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        std::string name(Trim(line.substr(0, colon)));
        std::string value(Trim(line.substr(colon + 1)));
        if (EqualsNoCase(name, "Content-Length")) {
            request.announcedLength_ = std::strtoull(value.c_str(), nullptr, 10);
            request.ReserveBody();
        }
        request.headers_.emplace_back(std::move(name), std::move(value));
    }
    return n;
}

}  // namespace engine
