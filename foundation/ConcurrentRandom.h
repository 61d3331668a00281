#pragma once
// A random generator that any thread may draw from: the generator behind every locked draw
// of the protected value types and of ThreadSafeRandom. Not for keys or anything secret.
//
// Each draw is one atomic step of the state (a Weyl sequence, mixed into the output by the
// splitmix64 finaliser), so concurrent draws are serialised without a mutex: none is lost
// or handed out twice, and a draw costs a few nanoseconds, which the protected numbers pay
// on every construction.

#include <atomic>
#include <cstdint>
#include <span>

class ConcurrentRandom {
  public:
    // Seeded from the system's entropy source, so generators made in the same instant differ.
    ConcurrentRandom();
    explicit ConcurrentRandom(uint64_t seed) noexcept : state_(seed) {}
    ConcurrentRandom(const ConcurrentRandom&) = delete;
    ConcurrentRandom& operator=(const ConcurrentRandom&) = delete;

    // 64 uniformly random bits.
    uint64_t NextUInt64() noexcept {
        return Mix(state_.fetch_add(kGamma, std::memory_order_relaxed) + kGamma);
    }

    // Any 32-bit integer (the full range, unlike Next).
    int32_t NextInt32() noexcept { return static_cast<int32_t>(NextUInt64() >> 32); }

    // A whole number in [min, max); min == max gives min. Throws std::invalid_argument when
    // min > max.
    int32_t Next(int32_t min, int32_t max) {
        if (min >= max) return min == max ? min : ThrowBadRange();
        const auto range = static_cast<uint64_t>(static_cast<int64_t>(max) - min);  // 1 .. 2^32
        return static_cast<int32_t>(min + static_cast<int64_t>(ScaleDown(NextUInt64(), range)));
    }

    // A whole number in [0, range) from all 64 bits of one draw (floor(bits * range / 2^64)),
    // so every bit of a wide result is random; 0 when range is 0. The bias is below 2^-64 * range.
    uint64_t NextBelow(uint64_t range) noexcept {
        return static_cast<uint64_t>((static_cast<unsigned __int128>(NextUInt64()) * range) >> 64);
    }

    // A fraction in [0, 1) with 53 random bits.
    double NextDouble() noexcept { return static_cast<double>(NextUInt64() >> 11) * 0x1p-53; }

    // Fills the bytes from one reserved run of the sequence, so the run is not interleaved
    // with other threads' draws.
    void NextBytes(std::span<uint8_t> bytes) noexcept;

  private:
    static constexpr uint64_t kGamma = 0x9E3779B97F4A7C15ull;

    static constexpr uint64_t Mix(uint64_t z) noexcept {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // floor(bits * range / 2^64) for range <= 2^32, without a 128-bit type; the bias is below
    // 2^-32 for every range.
    static constexpr uint64_t ScaleDown(uint64_t bits, uint64_t range) noexcept {
        const uint64_t high = (bits >> 32) * range;
        const uint64_t low = (bits & 0xFFFFFFFFu) * range;
        return (high + (low >> 32)) >> 32;
    }
    [[noreturn]] static int32_t ThrowBadRange();

    // On a line of its own: it is written by every draw, while the class masks kept beside a
    // generator are only read.
    alignas(64) std::atomic<uint64_t> state_;
};
