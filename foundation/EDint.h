#pragma once
// A mutable 32-bit integer split between the object and a shared dictionary, re-split at
// random on every write. Arithmetic operators give plain results; ++ -- and Op_* write in place.
// The splitting is obfuscation against casual memory scanning, not security. Main thread only.

#include <cstdint>

#include "foundation/MemeoyEnUtils.h"
#include "foundation/SplitValue.h"

struct EDintTraits {
    using Plain = int32_t;
    using Word = int32_t;
    static MemeoyEnUtils::Group32& Dict(int64_t) { return MemeoyEnUtils::EDIntGroupDict(); }
    static Word Stored(Plain value) noexcept { return value; }
    static Plain FromStored(Word stored) noexcept { return stored; }
    static constexpr bool kKeyMasked = true;
    static constexpr bool kKeepsValueMask = false;
    static constexpr double kThreshold = 0.5;
    static constexpr int32_t kKeyGap = 16;
};

class EDint : public SplitNumber<EDint, EDintTraits> {
public:
    using SplitNumber::SplitNumber;
    using SplitNumber::operator=;
};
