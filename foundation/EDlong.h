#pragma once
// A mutable 64-bit integer split between the object and a shared dictionary, re-split at
// random on every write. Arithmetic operators give plain results; ++ -- and Op_* write in place.
// The splitting is obfuscation against casual memory scanning, not security. Main thread only.

#include <cstdint>

#include "foundation/MemeoyEnUtils.h"
#include "foundation/SplitValue.h"

struct EDlongTraits {
    using Plain = int64_t;
    using Word = int64_t;
    static MemeoyEnUtils::Group64& Dict(int64_t) { return MemeoyEnUtils::EDLongGroupDict(); }
    static Word Stored(Plain value) noexcept { return value; }
    static Plain FromStored(Word stored) noexcept { return stored; }
    static constexpr bool kKeyMasked = true;
    static constexpr bool kKeepsValueMask = false;
    static constexpr double kThreshold = 0.5;
    static constexpr int32_t kKeyGap = 24;
};

class EDlong : public SplitNumber<EDlong, EDlongTraits> {
public:
    using SplitNumber::SplitNumber;
    using SplitNumber::operator=;
};
