#pragma once
// The split storage behind EDint, EDlong, EDdouble, EDHdouble and EDbool: a mutable value
// kept as three words, two in the object and one (the group word) in a shared dictionary of
// MemeoyEnUtils under a key of the object's own, re-split at random on every write.
// The splitting is obfuscation against casual memory scanning, not security.
//
// Invariant: the stored form of the value == group word ^ m_value ^ m_valueMask.
// Each object owns the dictionary entry under its key from construction to destruction
// (the entry is erased with the object, so temporaries leave nothing behind). A copy takes a
// key of its own and writes the value; moves are copies, since two objects must never share
// a key. Main thread only: the dictionaries and the key counter are not synchronised (the
// draws are).
//
// Traits (one struct per type) give: Plain, Word, Dict(uKey), Stored(plain), FromStored(word),
// kKeyMasked (uKey = counter ^ StaticMask, else the counter itself), kKeepsValueMask (a write
// on the object's side keeps m_valueMask), kThreshold (a draw above it changes the group
// word), kKeyGap (key gaps are drawn in [1, kKeyGap)).

#include <cstdint>
#include <limits>
#include <type_traits>

#include "foundation/ConcurrentRandom.h"
#include "foundation/MemeoyEnUtils.h"
#include "foundation/ProtectedValue.h"

template <class Derived, class Traits>
class SplitValue : public ProtectedValue<Derived, typename Traits::Plain> {
public:
    using Plain = typename Traits::Plain;
    using Word = typename Traits::Word;

    ~SplitValue() { Traits::Dict(uKey).erase(uKey); }

    operator Plain() const noexcept { return GetDValue(); }
    Plain ToDVal() const noexcept { return GetDValue(); }

    // The value: the group word under uKey (0 if missing; a read never inserts) with the
    // object's words.
    Plain GetDValue() const noexcept {
        const auto& dict = Traits::Dict(uKey);
        const auto it = dict.find(uKey);
        const Word group = it != dict.end() ? it->second : Word{0};
        return Traits::FromStored(static_cast<Word>(group ^ m_value ^ m_valueMask));
    }

    // Writes the value: at random either a new group word, or new words in the object.
    void SetDValue(Plain value) {
        const Word stored = Traits::Stored(value);
        auto& dict = Traits::Dict(uKey);
        const auto it = dict.find(uKey);
        const Word group = it != dict.end() ? it->second : Word{0};
        if (IsChangeGroup()) {
            const auto newGroup = static_cast<Word>(stored ^ m_valueMask ^ m_value);
            if (it != dict.end()) {
                it->second = newGroup;
            } else {
                dict.emplace(uKey, newGroup);
            }
        } else {
            if constexpr (!Traits::kKeepsValueMask) m_valueMask = RandomWord();
            m_value = static_cast<Word>(stored ^ m_valueMask ^ group);
        }
    }

protected:
    explicit SplitValue(Plain value) {
        ClassState& c = Class();
        uKey = Traits::kKeyMasked ? (NextUKey() ^ c.StaticMask) : NextUKey();
        m_valueMask = RandomWord();
        m_value = RandomWord();
        Traits::Dict(uKey).insert_or_assign(uKey, RandomWord());
        SetDValue(value);
    }
    SplitValue(const SplitValue& other) : SplitValue(other.GetDValue()) {}
    SplitValue& operator=(const SplitValue& other) {
        SetDValue(other.GetDValue());
        return *this;
    }

    Word m_value;
    int64_t uKey;  // fixed at construction
    Word m_valueMask;

private:
    friend struct ProtectedWordsPeer;

    // Made by the first construction (thread-safe); StaticMask is then fixed, the counter
    // only grows.
    struct ClassState {
        ConcurrentRandom rand;
        int64_t StaticMask;
        int64_t CurUKeyStatic;
        ClassState() {
            StaticMask = 1 + MemeoyEnUtils::NextLong(rand, std::numeric_limits<int64_t>::max() - 1);  // positive
            CurUKeyStatic = MemeoyEnUtils::Next(rand, 1, 1024);                                      // small, positive
        }
    };
    static ClassState& Class() {
        static ClassState state;
        return state;
    }

    // The next key counter value: the counter grows by a random gap of at least 1, so keys
    // never repeat within the type.
    static int64_t NextUKey() {
        ClassState& c = Class();
        c.CurUKeyStatic += MemeoyEnUtils::Next(c.rand, 1, Traits::kKeyGap);
        return c.CurUKeyStatic;
    }
    static bool IsChangeGroup() noexcept { return MemeoyEnUtils::NextDouble(Class().rand) > Traits::kThreshold; }

    // A non-negative random word of the word width.
    static Word RandomWord() noexcept {
        if constexpr (sizeof(Word) == 4) {
            return MemeoyEnUtils::Next(Class().rand, 0, std::numeric_limits<int32_t>::max());
        } else {
            return MemeoyEnUtils::NextLong(Class().rand, std::numeric_limits<int64_t>::max());
        }
    }
};

// ++ -- and Op_Add ... Op_Div of the numeric split values: each writes the result into the
// same object. The prefix steps return the object; the postfix steps return the old plain
// value; Op_* return the result. Same rules as the plain arithmetic (integer division by 0
// stores 0).
template <class Derived, class Plain>
class InPlaceArithmetic {
public:
    Derived& operator++() {
        Self().SetDValue(protect::Add(Current(), Plain{1}));
        return Self();
    }
    Derived& operator--() {
        Self().SetDValue(protect::Sub(Current(), Plain{1}));
        return Self();
    }
    Plain operator++(int) {
        const Plain old = Current();
        Self().SetDValue(protect::Add(old, Plain{1}));
        return old;
    }
    Plain operator--(int) {
        const Plain old = Current();
        Self().SetDValue(protect::Sub(old, Plain{1}));
        return old;
    }

    template <protect::ImplicitNumeric<Plain> T>
    Plain Op_Add(T num) {
        return Store(protect::Add(Current(), static_cast<Plain>(num)));
    }
    template <protect::ImplicitNumeric<Plain> T>
    Plain Op_Reduce(T num) {
        return Store(protect::Sub(Current(), static_cast<Plain>(num)));
    }
    template <protect::ImplicitNumeric<Plain> T>
    Plain Op_Multi(T num) {
        return Store(protect::Mul(Current(), static_cast<Plain>(num)));
    }
    template <protect::ImplicitNumeric<Plain> T>
    Plain Op_Div(T num) {
        return Store(protect::Div(Current(), static_cast<Plain>(num)));
    }

private:
    Derived& Self() noexcept { return static_cast<Derived&>(*this); }
    Plain Current() noexcept { return static_cast<Plain>(Self()); }
    Plain Store(Plain result) {
        Self().SetDValue(result);
        return result;
    }
};

// The numeric split values (EDint, EDlong, EDdouble, EDHdouble): made from and assigned
// any plain number that converts implicitly, arithmetic operators with plain results, and
// the in-place steps and Op_* forms. Each type only names its traits and inherits the rest.
template <class Derived, class Traits>
class SplitNumber : public SplitValue<Derived, Traits>,
                    public ProtectedArithmetic<Derived, typename Traits::Plain, typename Traits::Plain>,
                    public InPlaceArithmetic<Derived, typename Traits::Plain> {
public:
    using Plain = typename Traits::Plain;

    SplitNumber() : SplitValue<Derived, Traits>(Plain{}) {}
    template <protect::ImplicitNumeric<Plain> T>
    SplitNumber(T value) : SplitValue<Derived, Traits>(static_cast<Plain>(value)) {}

    template <protect::ImplicitNumeric<Plain> T>
    Derived& operator=(T value) {
        this->SetDValue(static_cast<Plain>(value));
        return static_cast<Derived&>(*this);
    }
};
