#pragma once
// Boxed value with exact kinds: the one type for "any object" arguments, settings maps,
// hash tables, array lists and invoke arguments. Integers keep their width (Int32 1 and
// Int64 1 are different values), maps keep the order in which keys were first inserted.

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/NameIndex.h"
#include "platform/core/Object.h"

namespace engine {

enum class ValueKind : std::uint8_t { Null, Int32, Int64, Float, Double, Bool, Text, List, Map, Object };

std::string_view ToString(ValueKind kind);

class Value;
using ValueList = std::vector<Value>;

// Thrown by the typed getters of Value on a kind mismatch; the message names both kinds.
class BadValueAccess : public std::bad_variant_access {
  public:
    BadValueAccess(ValueKind actual, ValueKind wanted);
    const char* what() const noexcept override { return message_.c_str(); }

  private:
    std::string message_;
};

// String-keyed map that keeps insertion order (a re-set key keeps its place). Lookups take
// constant time: maps read from outside (a server's JSON) may hold many thousands of keys.
// Iteration yields the entries in order; keys cannot be changed through it.
class ValueMap {
  public:
    using Entry = std::pair<std::string, Value>;

    ValueMap() = default;
    ValueMap(std::initializer_list<Entry> entries);

    // The value of key, or nullptr when absent.
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // Inserts a null value at the end when key is absent.
    Value& operator[](std::string_view key);
    // Appends a null value under key and returns it; nullptr when key is present already.
    Value* TryAdd(std::string_view key);
    // Replaces the value in place, or appends a new entry.
    void Set(std::string key, Value value);
    // Removes key, keeping the order of the others; false when it was absent.
    bool Erase(std::string_view key);
    void Clear();

    std::size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    std::vector<std::string> Keys() const;

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // Same keys with equal values, in any order.
    friend bool operator==(const ValueMap& a, const ValueMap& b);

  private:
    std::size_t Position(std::string_view key) const;  // NameIndex::npos when absent
    Value& Append(std::string key);
    void Reindex();

    std::vector<Entry> entries_;
    NameIndex index_;  // built before any const lookup needs it, so lookups never write
};

class Value {
  public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(std::int32_t v) : v_(v) {}
    Value(std::int64_t v) : v_(v) {}
    Value(float v) : v_(v) {}
    Value(double v) : v_(v) {}
    Value(bool v) : v_(v) {}
    Value(std::string v) : v_(std::move(v)) {}
    Value(std::string_view v) : v_(std::string(v)) {}
    Value(const char* v) : v_(std::string(v)) {}
    Value(ValueList v) : v_(std::move(v)) {}
    Value(ValueMap v) : v_(std::move(v)) {}
    Value(Handle<Object> v) : v_(std::move(v)) {}
    template <class T>
    requires std::derived_from<T, Object> Value(const Handle<T>& v) : v_(Handle<Object>(v)) {}
    template <class T>
    requires std::derived_from<T, Object> Value(T* object)
        : v_(Handle<Object>(static_cast<Object*>(object))) {}
    // Other integer types: 32-bit when a signed value fits the width, 64-bit otherwise.
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, std::int32_t> && !std::same_as<T, std::int64_t>)
        Value(T v) {
        if constexpr (std::is_signed_v<T> && sizeof(T) <= 4) {
            v_ = static_cast<std::int32_t>(v);
        } else {
            v_ = static_cast<std::int64_t>(v);
        }
    }
    // Any other pointer would silently become a Bool.
    Value(const void*) = delete;

    ValueKind Kind() const { return static_cast<ValueKind>(v_.index()); }
    bool IsNull() const { return Kind() == ValueKind::Null; }
    bool Is(ValueKind kind) const { return Kind() == kind; }

    // Typed getters: throw BadValueAccess when the kind differs (no conversions).
    std::int32_t AsInt32() const { return Get<std::int32_t>(ValueKind::Int32); }
    std::int64_t AsInt64() const { return Get<std::int64_t>(ValueKind::Int64); }
    float AsFloat() const { return Get<float>(ValueKind::Float); }
    double AsDouble() const { return Get<double>(ValueKind::Double); }
    bool AsBool() const { return Get<bool>(ValueKind::Bool); }
    const std::string& AsText() const { return Get<std::string>(ValueKind::Text); }
    std::string& AsText() { return Get<std::string>(ValueKind::Text); }
    const ValueList& AsList() const { return Get<ValueList>(ValueKind::List); }
    ValueList& AsList() { return Get<ValueList>(ValueKind::List); }
    const ValueMap& AsMap() const { return Get<ValueMap>(ValueKind::Map); }
    ValueMap& AsMap() { return Get<ValueMap>(ValueKind::Map); }
    // The handle (empty once the object is destroyed; the kind stays Object).
    const Handle<Object>& AsObject() const { return Get<Handle<Object>>(ValueKind::Object); }

    // The text form, as the managed runtime prints the kind: integers in decimal, "True" /
    // "False", floats and doubles in their shortest round-trip form ("1E+15", "0.0001",
    // "NaN", "Infinity"), null as "", text as itself, an object as its name ("" once
    // destroyed), lists and maps as their collection type name.
    std::string ToString() const;

    // Same kind and equal payload (doubles compare as IEEE numbers, objects by identity).
    friend bool operator==(const Value& a, const Value& b);

  private:
    template <class T>
    const T& Get(ValueKind wanted) const {
        if (const T* p = std::get_if<T>(&v_)) return *p;
        throw BadValueAccess(Kind(), wanted);
    }
    template <class T>
    T& Get(ValueKind wanted) {
        if (T* p = std::get_if<T>(&v_)) return *p;
        throw BadValueAccess(Kind(), wanted);
    }

    // The order of the alternatives is the order of ValueKind.
    std::variant<std::monostate, std::int32_t, std::int64_t, float, double, bool, std::string, ValueList,
                 ValueMap, Handle<Object>>
        v_;
};

// Shortest round-trip texts of the managed runtime's float and double formatting.
std::string FormatDouble(double value);
std::string FormatFloat(float value);

}  // namespace engine
