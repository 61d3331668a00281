#pragma once
// A mutable double split like EDdouble, over three dictionaries chosen by the object's key,
// with a mask word fixed at construction. Every value reads back bit for bit.
// The splitting is obfuscation against casual memory scanning, not security. Main thread only.

#include <cstdint>

#include "foundation/MemeoyEnUtils.h"
#include "foundation/SplitValue.h"

struct EDHdoubleTraits {
    using Plain = double;
    using Word = int64_t;
    // Keys are non-negative (counter and mask both are), so the remainder is 0, 1 or 2.
    static MemeoyEnUtils::Group64& Dict(int64_t uKey) {
        switch (uKey % 3) {
            case 1: return MemeoyEnUtils::EDHdoubleGroupDict();
            case 2: return MemeoyEnUtils::EDHdoubleGroupDict2();
            default: return MemeoyEnUtils::EDHdoubleGroupDict3();
        }
    }
    static Word Stored(Plain value) noexcept { return MemeoyEnUtils::ParseDoubleToLong(value); }
    static Plain FromStored(Word stored) noexcept { return MemeoyEnUtils::ParseLongToDouble(stored); }
    static constexpr bool kKeyMasked = true;
    static constexpr bool kKeepsValueMask = true;
    static constexpr double kThreshold = 0.35;
    static constexpr int32_t kKeyGap = 20;
};

class EDHdouble : public SplitNumber<EDHdouble, EDHdoubleTraits> {
public:
    using SplitNumber::SplitNumber;
    using SplitNumber::operator=;

    // The dictionary that holds this object's group word (always the same one).
    MemeoyEnUtils::Group64& GetGroupDictByKey() const;
};
