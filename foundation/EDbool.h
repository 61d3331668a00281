#pragma once
// A mutable boolean split between the object and a shared dictionary, re-split at random on
// every write. Converts to and from bool only; no arithmetic.
// The splitting is obfuscation against casual memory scanning, not security. Main thread only.

#include <concepts>
#include <cstdint>

#include "foundation/MemeoyEnUtils.h"
#include "foundation/SplitValue.h"

struct EDboolTraits {
    using Plain = bool;
    using Word = int32_t;
    static MemeoyEnUtils::Group32& Dict(int64_t) { return MemeoyEnUtils::EDboolGroupDict(); }
    static Word Stored(Plain value) noexcept { return value ? 1 : 0; }
    static Plain FromStored(Word stored) noexcept { return stored != 0; }
    static constexpr bool kKeyMasked = true;
    static constexpr bool kKeepsValueMask = false;
    static constexpr double kThreshold = 0.5;
    static constexpr int32_t kKeyGap = 12;
};

class EDbool : public SplitValue<EDbool, EDboolTraits> {
public:
    EDbool() : EDbool(false) {}
    // bool only: an integer or a pointer does not become an EDbool silently.
    template <std::same_as<bool> T>
    EDbool(T value) : SplitValue(value) {}

    template <std::same_as<bool> T>
    EDbool& operator=(T value) {
        SetDValue(value);
        return *this;
    }

    // No arithmetic, although the conversion to bool would otherwise let it through.
    template <class T>
    friend void operator+(const EDbool&, const T&) = delete;
    template <class T>
    friend void operator+(const T&, const EDbool&) = delete;
    template <class T>
    friend void operator-(const EDbool&, const T&) = delete;
    template <class T>
    friend void operator-(const T&, const EDbool&) = delete;
    template <class T>
    friend void operator*(const EDbool&, const T&) = delete;
    template <class T>
    friend void operator*(const T&, const EDbool&) = delete;
    template <class T>
    friend void operator/(const EDbool&, const T&) = delete;
    template <class T>
    friend void operator/(const T&, const EDbool&) = delete;
};
