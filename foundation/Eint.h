#pragma once
// A 32-bit integer that never lies in memory in plain form, for gameplay values worth
// hiding from memory scanners. Immutable: every operator that yields an Eint makes a new one.
// The masking is obfuscation against casual memory scanning, not security.

#include <cstdint>

#include "foundation/MaskedInt32.h"
#include "foundation/ProtectedValue.h"

class Eint : public MaskedInt32<Eint>,
             public ProtectedValue<Eint, int32_t>,
             public ProtectedEquality<Eint, int32_t>,
             public ProtectedArithmetic<Eint, int32_t, Eint>,
             public ImmutableSteps<Eint, int32_t> {
public:
    Eint() : Eint(0) {}
    template <protect::ImplicitNumeric<int32_t> T>
    Eint(T value) : MaskedInt32(static_cast<int32_t>(value)) {}

    operator int32_t() const noexcept { return Read(); }
};
