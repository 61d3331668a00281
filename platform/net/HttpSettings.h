#pragma once
// Settings of the HTTP client: timeouts, the stall check, the body cap, redirects and how
// many transfers move at once. A request keeps the settings of the time it was made.

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace engine {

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
    // Transfers moving at once, each with a connection (a descriptor) and libcurl's buffers;
    // further requests wait, start in the order they were made as transfers end, and their
    // timeouts run from their start. A few connections fill a mobile link; a value below 1
    // counts as 1.
    std::size_t maxTransfers = 8;
};

}  // namespace engine
