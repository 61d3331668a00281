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

class EDint : public SplitValue<EDint, EDintTraits>,
              public ProtectedArithmetic<EDint, int32_t, int32_t>,
              public InPlaceArithmetic<EDint, int32_t> {
public:
    EDint() : EDint(0) {}
    template <protect::ImplicitNumeric<int32_t> T>
    EDint(T value) : SplitValue(static_cast<int32_t>(value)) {}

    template <protect::ImplicitNumeric<int32_t> T>
    EDint& operator=(T value) {
        SetDValue(static_cast<int32_t>(value));
        return *this;
    }
};
