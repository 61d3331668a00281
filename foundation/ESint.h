#pragma once
// A 32-bit integer kept masked like Eint, with conversions, steps and equality but no
// arithmetic operators (arithmetic goes through the plain value).
// The masking is obfuscation against casual memory scanning, not security.

#include <cstdint>

#include "foundation/MaskedInt32.h"
#include "foundation/ProtectedValue.h"

class ESint : public MaskedInt32<ESint>,
              public ProtectedValue<ESint, int32_t>,
              public ProtectedEquality<ESint, int32_t>,
              public ImmutableSteps<ESint, int32_t> {
public:
    ESint() : ESint(0) {}
    template <protect::ImplicitNumeric<int32_t> T>
    ESint(T value) : MaskedInt32(static_cast<int32_t>(value)) {}

    operator int32_t() const noexcept { return Read(); }
};
