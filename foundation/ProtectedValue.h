#pragma once
// What every protected value type (Eint ... EDbool) shares: the plain numbers that convert
// into them implicitly, the plain value's hash, text, comparison and arithmetic rules, and
// the mixins that give each type its overrides and operators from its conversion to the
// plain value and its construction or assignment from one.
// The masking of these types is obfuscation against casual memory scanning, not security.
//
// Sections: [rules of the plain values] [ProtectedValue: overrides] [ProtectedEquality]
// [ProtectedArithmetic: + - * / and compound forms] [ImmutableSteps: ++ -- of the E types]
//
// Operator shapes (checked to resolve without ambiguity under -pedantic-errors): a protected
// value with a plain right operand that converts implicitly gives the type's result; two
// values of the same protected type give it too; anything else (a plain left operand, a
// double with an Eint, two different protected types) falls back to the built-in operator
// on the plain values. That is why the same-type forms are templates on both operands: a
// plain (const T&, const T&) form would compete with the built-in operators.

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/Value.h"

namespace protect {

// ---------------------------------------------------------------- [rules of the plain values]

// The implicit numeric conversions of the gameplay language: an integer into any integer type
// that holds its whole range; any integer, or a float, into float and double; never bool.
template <class From, class To>
consteval bool IsImplicitNumeric() {
    using F = std::remove_cvref_t<From>;
    if constexpr (std::same_as<F, bool> || !(std::integral<F> || std::floating_point<F>)) {
        return false;
    } else if constexpr (std::floating_point<To>) {
        return std::integral<F> || sizeof(F) <= sizeof(To);
    } else if constexpr (std::floating_point<F>) {
        return false;
    } else if constexpr (std::numeric_limits<F>::is_signed) {
        return std::numeric_limits<To>::is_signed && std::numeric_limits<F>::digits <= std::numeric_limits<To>::digits;
    } else {
        return std::numeric_limits<F>::digits <= std::numeric_limits<To>::digits;
    }
}
template <class From, class To>
concept ImplicitNumeric = IsImplicitNumeric<From, To>();

// The plain value's own hash: an int32 is its own hash, an int64 folds its halves, a double
// or float hashes its bits with both zeros alike, a bool is 1 or 0.
inline int32_t HashOf(int32_t v) noexcept { return v; }
inline int32_t HashOf(int64_t v) noexcept { return static_cast<int32_t>(v) ^ static_cast<int32_t>(v >> 32); }
inline int32_t HashOf(double v) noexcept {
    if (v == 0.0) return 0;
    const auto bits = std::bit_cast<int64_t>(v);
    return static_cast<int32_t>(bits) ^ static_cast<int32_t>(bits >> 32);
}
inline int32_t HashOf(float v) noexcept { return v == 0.0f ? 0 : std::bit_cast<int32_t>(v); }
inline int32_t HashOf(bool v) noexcept { return v ? 1 : 0; }
// A text's hash, folded to 32 bits; stable within one process only.
inline int32_t HashOf(std::string_view text) noexcept {
    const auto h = static_cast<uint64_t>(std::hash<std::string_view>{}(text));
    return static_cast<int32_t>(h ^ (h >> 32));
}

inline std::string TextOf(int32_t v) { return std::to_string(v); }
inline std::string TextOf(int64_t v) { return std::to_string(v); }
inline std::string TextOf(double v) { return engine::FormatDouble(v); }
inline std::string TextOf(float v) { return engine::FormatFloat(v); }
inline std::string TextOf(bool v) { return v ? "True" : "False"; }

// Negative, zero or positive. NaN ranks below every number and level with another NaN;
// false ranks below true.
template <class T>
constexpr int32_t CompareOf(T a, T b) noexcept {
    if (a < b) return -1;
    if (b < a) return 1;
    if (a == b) return 0;
    const bool aNaN = a != a;  // only floating-point values get here
    const bool bNaN = b != b;
    return aNaN == bNaN ? 0 : (aNaN ? -1 : 1);
}

// The boxed kind of each plain type, for comparisons with an untyped object.
template <class T>
constexpr engine::ValueKind KindOf() noexcept {
    if constexpr (std::same_as<T, int32_t>) return engine::ValueKind::Int32;
    if constexpr (std::same_as<T, int64_t>) return engine::ValueKind::Int64;
    if constexpr (std::same_as<T, float>) return engine::ValueKind::Float;
    if constexpr (std::same_as<T, double>) return engine::ValueKind::Double;
    if constexpr (std::same_as<T, bool>) return engine::ValueKind::Bool;
}
template <class T>
T Unbox(const engine::Value& v) {
    if constexpr (std::same_as<T, int32_t>) return v.AsInt32();
    if constexpr (std::same_as<T, int64_t>) return v.AsInt64();
    if constexpr (std::same_as<T, float>) return v.AsFloat();
    if constexpr (std::same_as<T, double>) return v.AsDouble();
    if constexpr (std::same_as<T, bool>) return v.AsBool();
}

// Integer arithmetic wraps (done in unsigned, never undefined); division truncates toward
// zero, by 0 gives 0, and the smallest value divided by -1 gives the smallest value.
// Floating-point arithmetic follows IEEE.
template <class T>
constexpr T Add(T a, T b) noexcept {
    if constexpr (std::integral<T>) {
        using U = std::make_unsigned_t<T>;
        return static_cast<T>(static_cast<U>(a) + static_cast<U>(b));
    } else {
        return a + b;
    }
}
template <class T>
constexpr T Sub(T a, T b) noexcept {
    if constexpr (std::integral<T>) {
        using U = std::make_unsigned_t<T>;
        return static_cast<T>(static_cast<U>(a) - static_cast<U>(b));
    } else {
        return a - b;
    }
}
template <class T>
constexpr T Mul(T a, T b) noexcept {
    if constexpr (std::integral<T>) {
        using U = std::make_unsigned_t<T>;
        return static_cast<T>(static_cast<U>(a) * static_cast<U>(b));
    } else {
        return a * b;
    }
}
template <class T>
constexpr T Div(T a, T b) noexcept {
    if constexpr (std::integral<T>) {
        if (b == 0) return 0;
        if (b == -1) return Sub(T{0}, a);  // wraps the smallest value onto itself
        return a / b;
    } else {
        return a / b;
    }
}

}  // namespace protect

// ---------------------------------------------------------------- [ProtectedValue: overrides]

// Equals, GetHashCode, ToString and CompareTo on the plain value. Derived must convert
// implicitly to Plain (its read).
template <class Derived, class Plain>
class ProtectedValue {
public:
    using PlainType = Plain;

    // True only for another object of the same type whose value is equal (NaN never equals
    // NaN); any other type of object is never equal, a plain number included.
    template <class T>
    bool Equals(const T& other) const noexcept {
        if constexpr (std::same_as<T, Derived>) {
            return PlainValue() == static_cast<Plain>(other);
        } else {
            return false;
        }
    }
    int32_t GetHashCode() const noexcept { return protect::HashOf(PlainValue()); }
    std::string ToString() const { return protect::TextOf(PlainValue()); }

    // With the same type or the exact plain type: the plain comparison. A missing object
    // (nullptr, or a null boxed value) ranks below any value. A boxed value of the plain
    // type's own kind is compared; any other kind throws std::invalid_argument, as the
    // plain type's comparison with an untyped object does.
    template <std::same_as<Derived> T>
    int32_t CompareTo(const T& other) const noexcept {
        return protect::CompareOf(PlainValue(), static_cast<Plain>(other));
    }
    template <std::same_as<Plain> T>
    int32_t CompareTo(T other) const noexcept {
        return protect::CompareOf(PlainValue(), other);
    }
    int32_t CompareTo(std::nullptr_t) const noexcept { return 1; }
    int32_t CompareTo(const engine::Value& other) const {
        if (other.IsNull()) return 1;
        if (other.Kind() != protect::KindOf<Plain>()) {
            throw std::invalid_argument("CompareTo: the object is a " + std::string(engine::ToString(other.Kind())) +
                                        ", not a " + std::string(engine::ToString(protect::KindOf<Plain>())));
        }
        return protect::CompareOf(PlainValue(), protect::Unbox<Plain>(other));
    }

protected:
    Plain PlainValue() const noexcept { return static_cast<Plain>(static_cast<const Derived&>(*this)); }
};

// ---------------------------------------------------------------- [ProtectedEquality]

// == on the plain values between two objects of the type (!= is derived). A plain operand
// uses the built-in comparison through the conversion.
template <class Derived, class Plain>
class ProtectedEquality {
    template <std::same_as<Derived> L, std::same_as<Derived> R>
    friend bool operator==(const L& a, const R& b) noexcept {
        return static_cast<Plain>(a) == static_cast<Plain>(b);
    }
};

// ---------------------------------------------------------------- [ProtectedArithmetic]

// + - * / with a plain right operand that converts implicitly, or with another object of the
// type, giving Result (a new protected object for the E types, the plain value for the ED
// types), by the rules of protect::Add ... Div. The compound forms assign the plain result
// back (a new object for the E types, a write in place for the ED types).
template <class Derived, class Plain, class Result>
class ProtectedArithmetic {
    template <class T>
    static constexpr bool kOperand = protect::ImplicitNumeric<T, Plain> || std::same_as<T, Derived>;

    template <protect::ImplicitNumeric<Plain> T>
    friend Result operator+(const Derived& a, T b) {
        return Result(protect::Add(static_cast<Plain>(a), static_cast<Plain>(b)));
    }
    template <std::same_as<Derived> L, std::same_as<Derived> R>
    friend Result operator+(const L& a, const R& b) {
        return Result(protect::Add(static_cast<Plain>(a), static_cast<Plain>(b)));
    }
    template <protect::ImplicitNumeric<Plain> T>
    friend Result operator-(const Derived& a, T b) {
        return Result(protect::Sub(static_cast<Plain>(a), static_cast<Plain>(b)));
    }
    template <std::same_as<Derived> L, std::same_as<Derived> R>
    friend Result operator-(const L& a, const R& b) {
        return Result(protect::Sub(static_cast<Plain>(a), static_cast<Plain>(b)));
    }
    template <protect::ImplicitNumeric<Plain> T>
    friend Result operator*(const Derived& a, T b) {
        return Result(protect::Mul(static_cast<Plain>(a), static_cast<Plain>(b)));
    }
    template <std::same_as<Derived> L, std::same_as<Derived> R>
    friend Result operator*(const L& a, const R& b) {
        return Result(protect::Mul(static_cast<Plain>(a), static_cast<Plain>(b)));
    }
    template <protect::ImplicitNumeric<Plain> T>
    friend Result operator/(const Derived& a, T b) {
        return Result(protect::Div(static_cast<Plain>(a), static_cast<Plain>(b)));
    }
    template <std::same_as<Derived> L, std::same_as<Derived> R>
    friend Result operator/(const L& a, const R& b) {
        return Result(protect::Div(static_cast<Plain>(a), static_cast<Plain>(b)));
    }

public:
    template <class T>
        requires kOperand<T>
    Derived& operator+=(const T& b) {
        return Self() = protect::Add(static_cast<Plain>(Self()), static_cast<Plain>(b));
    }
    template <class T>
        requires kOperand<T>
    Derived& operator-=(const T& b) {
        return Self() = protect::Sub(static_cast<Plain>(Self()), static_cast<Plain>(b));
    }
    template <class T>
        requires kOperand<T>
    Derived& operator*=(const T& b) {
        return Self() = protect::Mul(static_cast<Plain>(Self()), static_cast<Plain>(b));
    }
    template <class T>
        requires kOperand<T>
    Derived& operator/=(const T& b) {
        return Self() = protect::Div(static_cast<Plain>(Self()), static_cast<Plain>(b));
    }

private:
    Derived& Self() noexcept { return static_cast<Derived&>(*this); }
};

// ---------------------------------------------------------------- [ImmutableSteps]

// ++ and -- of the immutable E types: the variable takes a new object holding the value
// plus or minus 1; the postfix form returns the old object, which keeps its value.
template <class Derived, class Plain>
class ImmutableSteps {
public:
    Derived& operator++() { return Self() = protect::Add(static_cast<Plain>(Self()), Plain{1}); }
    Derived& operator--() { return Self() = protect::Sub(static_cast<Plain>(Self()), Plain{1}); }
    Derived operator++(int) {
        Derived old = Self();
        ++Self();
        return old;
    }
    Derived operator--(int) {
        Derived old = Self();
        --Self();
        return old;
    }

private:
    Derived& Self() noexcept { return static_cast<Derived&>(*this); }
};

// Hashing for unordered containers: the type's GetHashCode, so it agrees with equality.
template <class T>
    requires std::derived_from<T, ProtectedValue<T, typename T::PlainType>>
struct std::hash<T> {
    std::size_t operator()(const T& value) const noexcept {
        return static_cast<std::size_t>(static_cast<uint32_t>(value.GetHashCode()));
    }
};
