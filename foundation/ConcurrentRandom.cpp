#include "foundation/ConcurrentRandom.h"

#include <algorithm>
#include <cstring>
#include <random>
#include <stdexcept>

ConcurrentRandom::ConcurrentRandom() {
    std::random_device device;
    state_.store((static_cast<uint64_t>(device()) << 32) ^ device(), std::memory_order_relaxed);
}

void ConcurrentRandom::NextBytes(std::span<uint8_t> bytes) noexcept {
    const std::size_t words = (bytes.size() + 7) / 8;
    uint64_t step = state_.fetch_add(kGamma * words, std::memory_order_relaxed);
    for (std::size_t offset = 0; offset < bytes.size(); offset += 8) {
        step += kGamma;
        const uint64_t word = Mix(step);
        std::memcpy(bytes.data() + offset, &word, std::min<std::size_t>(8, bytes.size() - offset));
    }
}

int32_t ConcurrentRandom::ThrowBadRange() {
    throw std::invalid_argument("Random draw: the lower bound is above the upper bound");
}
