#pragma once
// A mutable double split (as its 64 bits) between the object and a shared dictionary,
// re-split at random on every write; every value, NaN payloads and -0 included, reads back
// bit for bit. Arithmetic operators give plain results; ++ -- and Op_* write in place.
// The splitting is obfuscation against casual memory scanning, not security. Main thread only.

#include <cstdint>

#include "foundation/MemeoyEnUtils.h"
#include "foundation/SplitValue.h"

struct EDdoubleTraits {
    using Plain = double;
    using Word = int64_t;
    static MemeoyEnUtils::Group64& Dict(int64_t) { return MemeoyEnUtils::EDdoubleGroupDict(); }
    static Word Stored(Plain value) noexcept { return MemeoyEnUtils::ParseDoubleToLong(value); }
    static Plain FromStored(Word stored) noexcept { return MemeoyEnUtils::ParseLongToDouble(stored); }
    static constexpr bool kKeyMasked = false;  // the key is the counter itself
    static constexpr bool kKeepsValueMask = false;
    static constexpr double kThreshold = 0.5;
    static constexpr int32_t kKeyGap = 8;
};

class EDdouble : public SplitNumber<EDdouble, EDdoubleTraits> {
public:
    using SplitNumber::SplitNumber;
    using SplitNumber::operator=;
};
