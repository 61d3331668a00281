#pragma once
// In-place byte substitution through a 256-entry table: the one inner loop of the byte
// decoders, the scramblers and the keyed byte cipher. Uses AVX2 where the processor has it.

#include <cstddef>
#include <cstdint>
#include <span>

namespace substitution {

// Replaces every byte b of data by table[b].
void Apply(std::span<uint8_t> data, std::span<const uint8_t, 256> table);

// Replaces the bytes at indices 0, interval, 2 * interval, ... below the length.
// interval must be at least 1 (the caller checks).
void ApplyStrided(std::span<uint8_t> data, std::span<const uint8_t, 256> table, std::size_t interval);

}  // namespace substitution
