#pragma once
// Hash index from names to positions in an ordered sequence that keeps the names itself, so
// an insertion-ordered container finds a name in constant time without a second copy of
// each name. Small sequences are scanned instead; the owner reports every change of
// positions.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

class NameIndex {
  public:
    // Sequences up to this size are scanned: a scan of a few names beats hashing.
    static constexpr std::size_t kLinearLimit = 16;
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // True once Rebuild or Appended built the hash table (only above kLinearLimit).
    bool Built() const { return !slots_.empty(); }

    // The position of name among the count names of the sequence (nameAt(i) gives the
    // name at position i), or npos. A linear scan while the table is not built.
    template <class NameAt>
    std::size_t Find(std::string_view name, std::size_t count, NameAt&& nameAt) const {
        if (slots_.empty()) {
            for (std::size_t i = 0; i < count; ++i)
                if (std::string_view(nameAt(i)) == name) return i;
            return npos;
        }
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = Hash(name) & mask; slots_[i] != 0; i = (i + 1) & mask) {
            const std::size_t p = slots_[i] - 1;
            if (std::string_view(nameAt(p)) == name) return p;
        }
        return npos;
    }

    // After positions shifted (removal, insertion in the middle, clearing): builds the
    // table for a sequence above kLinearLimit, drops it below.
    template <class NameAt>
    void Rebuild(std::size_t count, NameAt&& nameAt) {
        if (count <= kLinearLimit) {
            Clear();
            return;
        }
        std::size_t capacity = 32;
        while (capacity < count * 2) capacity *= 2;
        slots_.assign(capacity, 0);
        for (std::size_t p = 0; p < count; ++p) Insert(std::string_view(nameAt(p)), p);
    }

    // After a name was appended at position count - 1.
    template <class NameAt>
    void Appended(std::size_t count, NameAt&& nameAt) {
        if (slots_.empty() ? count > kLinearLimit : count * 2 > slots_.size()) {
            Rebuild(count, nameAt);
        } else if (!slots_.empty()) {
            Insert(std::string_view(nameAt(count - 1)), count - 1);
        }
    }

    void Clear() { slots_.clear(); }

  private:
    static std::size_t Hash(std::string_view name) { return std::hash<std::string_view>{}(name); }

    void Insert(std::string_view name, std::size_t position) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = Hash(name) & mask;
        while (slots_[i] != 0) i = (i + 1) & mask;
        slots_[i] = static_cast<std::uint32_t>(position + 1);
    }

    // Open addressing: position + 1 per slot, 0 for an empty slot; at most half full.
    std::vector<std::uint32_t> slots_;
};

}  // namespace engine
