/*
 * Implements the insertion-ordered string map, the equality rules and the text form of the boxed
 * value. A map holds its entries in a vector plus a name index of positions into that vector, and
 * every insertion or removal updates the index straight after the vector, so that lookups can go
 * through the index alone. Equality compares kinds first and payloads second, with values, lists
 * and maps calling one another for nested contents. The text form switches on the kind and hands
 * floating-point numbers to the formatters.
 */
#include "platform/core/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <tuple>

#include "platform/core/NumberFormat.h"

namespace engine {

std::string_view ToString(ValueKind kind) {
    switch (kind) {
        case ValueKind::Null:
            return "Null";
        case ValueKind::Int32:
            return "Int32";
        case ValueKind::Int64:
            return "Int64";
        case ValueKind::Float:
            return "Float";
        case ValueKind::Double:
            return "Double";
        case ValueKind::Bool:
            return "Bool";
        case ValueKind::Text:
            return "Text";
        case ValueKind::List:
            return "List";
        case ValueKind::Map:
            return "Map";
        case ValueKind::Object:
            return "Object";
    }
    return "?";
}

BadValueAccess::BadValueAccess(ValueKind actual, ValueKind wanted)
    : message_("Value is " + std::string(ToString(actual)) + ", not " + std::string(ToString(wanted))) {}

// ---- ValueMap ---------------------------------------------------------------------------------

ValueMap::ValueMap(std::initializer_list<Entry> entries) {
    // Going through Set settles repeated keys: {"a", 1}, {"b", 2}, {"a", 3} ends as a = 3, b = 2,
    // with "a" still in first place.
    for (const Entry& e : entries) Set(e.first, e.second);
}

std::size_t ValueMap::Position(std::string_view key) const {
    return index_.Find(key, entries_.size(),
                       [this](std::size_t i) -> const std::string& { return entries_[i].first; });
}

// The result points into entries_, so a later insertion, Erase or Clear may leave it dangling. Use
// it before the map changes again.
const Value* ValueMap::Find(std::string_view key) const {
    const std::size_t at = Position(key);
    return at == NameIndex::npos ? nullptr : &entries_[at].second;
}

Value* ValueMap::Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

// The key must be absent. Nothing is checked here because every caller has just looked it up; a
// duplicate would give one name two entries and spoil Size() and the comparison of maps.
Value& ValueMap::Append(std::string key) {
    // Built in place: moving a temporary null value makes GCC 12 warn of uninitialised alternatives.
    entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::move(key)), std::forward_as_tuple());
    // Comes after the insertion because the callback reads the new name out of entries_, at the
    // position just below the count passed here.
    index_.Appended(entries_.size(),
                    [this](std::size_t i) -> const std::string& { return entries_[i].first; });
    return entries_.back().second;
}

void ValueMap::Reindex() {
    index_.Rebuild(entries_.size(),
                   [this](std::size_t i) -> const std::string& { return entries_[i].first; });
}

Value& ValueMap::operator[](std::string_view key) {
    if (Value* v = Find(key)) return *v;
    return Append(std::string(key));
}

// Differs from operator[] in that an existing key is reported with nullptr instead of handing out
// its value, so a caller can detect duplicates with a single call.
Value* ValueMap::TryAdd(std::string_view key) { return Find(key) ? nullptr : &Append(std::string(key)); }

void ValueMap::Set(std::string key, Value value) {
    if (Value* v = Find(key)) {
        *v = std::move(value);
        return;
    }
    // The key is only moved from here, once the lookup above no longer needs it.
    Append(std::move(key)) = std::move(value);
}

bool ValueMap::Erase(std::string_view key) {
    const std::size_t at = Position(key);
    if (at == NameIndex::npos) return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    // Entries behind the removed one move down a place, so their indexed positions are stale:
    // erasing position 1 of 4 moves 2 and 3 to 1 and 2.
    Reindex();
    return true;
}

void ValueMap::Clear() {
    entries_.clear();
    index_.Clear();
}

std::vector<std::string> ValueMap::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const Entry& e : entries_) keys.push_back(e.first);
    return keys;
}

// Checking one direction is enough: keys are unique within a map, so with equal sizes, finding
// each key of a in b leaves no key of b over.
bool operator==(const ValueMap& a, const ValueMap& b) {
    if (a.Size() != b.Size()) return false;
    for (const ValueMap::Entry& e : a.entries_) {
        const Value* other = b.Find(e.first);
        if (!other || !(*other == e.second)) return false;
    }
    return true;
}

// ---- Number texts -----------------------------------------------------------------------------

namespace {

// Reformats the shortest round-trip digits the way the managed runtime's general format
// does: fixed notation while the digits before the point fit in max(digit count, the
// type's precision) and the value is not below 1E-04, scientific "d.dddE+XX" otherwise.
template <class F>
std::string FormatShortest(F value, int precision) {
    // NaN and the infinities leave before the digit extraction, which relies on a text with an 'e'
    // in it.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string sci(buf, res.ptr);  // e.g. "-1.2345e+15"
    bool negative = false;
    std::size_t pos = 0;
    if (sci[0] == '-') {
        negative = true;
        pos = 1;
    }
    const std::size_t ePos = sci.find('e');
    std::string digits;
    for (std::size_t i = pos; i < ePos; ++i)
        if (sci[i] != '.') digits.push_back(sci[i]);
    // The text after the 'e' carries a sign and leading zeros, which atoi accepts: "+15" gives 15
    // and "-05" gives -5.
    const int exponent = std::atoi(sci.c_str() + ePos + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = negative ? "-" : "";
    // Zero keeps its sign, so negative zero comes out as "-0".
    if (digits == "0") return out + "0";
    const int scale = exponent + 1;  // position of the decimal point after the first digit
    // With precision 7, 16777216 has 8 digits and scale 8, which fits max(8, 7) and stays fixed.
    // 10000000 has 1 digit and scale 8, which exceeds max(1, 7) and becomes "1E+07".
    const int maxDigits = std::max(static_cast<int>(digits.size()), precision);
    if (scale > maxDigits || scale < -3) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += 'E';
        out += exponent < 0 ? '-' : '+';
        const int absExp = exponent < 0 ? -exponent : exponent;
        if (absExp < 10) out += '0';
        out += std::to_string(absExp);
        return out;
    }
    // Values below 1 get zeros between the point and the digits: 0.0015 has digits "15" and scale
    // -2, giving "0." + "00" + "15".
    if (scale <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-scale), '0');
        out += digits;
        return out;
    }
    const auto intDigits = static_cast<std::size_t>(scale);
    // Zeros fill the places up to the point: 1200 has digits "12" and scale 4, so two are added.
    // With 12.5, digits "125" and scale 2, the other branch splits them into "12" and "5".
    if (digits.size() <= intDigits) {
        out += digits;
        out.append(intDigits - digits.size(), '0');
    } else {
        out.append(digits, 0, intDigits);
        out += '.';
        out.append(digits, intDigits);
    }
    return out;
}

}  // namespace

// The same layout as the JSON writer: one implementation for both.
std::string FormatDouble(double value) { return text::FormatGeneral(value); }
std::string FormatFloat(float value) { return FormatShortest(value, 7); }

// ---- Value ------------------------------------------------------------------------------------

std::string Value::ToString() const {
    switch (Kind()) {
        case ValueKind::Null:
            return {};
        case ValueKind::Int32:
            return std::to_string(std::get<std::int32_t>(v_));
        case ValueKind::Int64:
            return std::to_string(std::get<std::int64_t>(v_));
        case ValueKind::Float:
            return FormatFloat(std::get<float>(v_));
        case ValueKind::Double:
            return FormatDouble(std::get<double>(v_));
        case ValueKind::Bool:
            return std::get<bool>(v_) ? "True" : "False";
        case ValueKind::Text:
            return std::get<std::string>(v_);
        // Collections print their type name, as the managed runtime does.
        case ValueKind::List:
            return "System.Collections.Generic.List`1[System.Object]";
        case ValueKind::Map:
            return "System.Collections.Generic.Dictionary`2[System.String,System.Object]";
        case ValueKind::Object: {
            // The handle yields null once the object is destroyed, hence the check before its name
            // is read.
            const Object* o = std::get<Handle<Object>>(v_).Get();
            return o ? o->Name() : std::string();
        }
    }
    return {};
}

bool operator==(const Value& a, const Value& b) {
    // Once the kinds agree, the typed getters below cannot throw.
    if (a.Kind() != b.Kind()) return false;
    switch (a.Kind()) {
        case ValueKind::Null:
            return true;
        case ValueKind::Int32:
            return a.AsInt32() == b.AsInt32();
        case ValueKind::Int64:
            return a.AsInt64() == b.AsInt64();
        case ValueKind::Float:
            // IEEE comparison: NaN differs from itself and 0 equals -0. A list or map that
            // contains a NaN is therefore not equal to its own copy.
            return a.AsFloat() == b.AsFloat();
        case ValueKind::Double:
            return a.AsDouble() == b.AsDouble();
        case ValueKind::Bool:
            return a.AsBool() == b.AsBool();
        case ValueKind::Text:
            return a.AsText() == b.AsText();
        case ValueKind::List:
            return a.AsList() == b.AsList();
        case ValueKind::Map:
            return a.AsMap() == b.AsMap();
        case ValueKind::Object:
            return a.AsObject() == b.AsObject();
    }
    return false;
}

}  // namespace engine
