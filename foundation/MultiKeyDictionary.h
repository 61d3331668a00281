#pragma once
// A dictionary of dictionaries: from a first key to an inner dictionary from a second key to
// the value. It adds no state of its own. Not synchronised.

#include <unordered_map>

template <class TKey1, class TKey2, class TValue>
class MultiKeyDictionary : public std::unordered_map<TKey1, std::unordered_map<TKey2, TValue>> {
  public:
    using Inner = std::unordered_map<TKey2, TValue>;
    using Base = std::unordered_map<TKey1, Inner>;
    using Base::Base;

    // The inner dictionary of key1; when there is none, an empty one is created, stored and
    // returned (operator[] of the base does exactly that).
    using Base::operator[];

    // True when key1 has an inner dictionary that holds key2; creates nothing.
    bool ContainsKey(const TKey1& key1, const TKey2& key2) const {
        const auto outer = this->find(key1);
        return outer != this->end() && outer->second.contains(key2);
    }
};
