#pragma once
// Name-keyed table that keeps the order in which names were added, as the version-list
// parsers return it; adding a name twice is an argument error and leaves the table as it was.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

template <class V>
class VersionTable {
  public:
    using Entry = std::pair<std::string, V>;

    // Throws std::invalid_argument when the name is present already.
    void Add(std::string name, V value) {
        if (index_.contains(name)) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " + name);
        }
        index_.emplace(name, entries_.size());
        entries_.emplace_back(std::move(name), std::move(value));
    }

    // Null when the name is absent; valid until the next Add.
    const V* Find(std::string_view name) const {
        const auto it = index_.find(std::string(name));
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

  private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};
