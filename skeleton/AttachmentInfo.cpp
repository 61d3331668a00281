/*
 * Sorts a loosely typed value map into typed maps in one pass, choosing by the kind of each value.
 * Numbers at the top level, in lists and in nested maps all pass through ToNumber, which accepts
 * Float and Int32 and builds its error text from the place it is given. A failure leaves the
 * constructor by exception, so no half-filled object reaches the caller.
 */
#include "skeleton/AttachmentInfo.h"

#include <string_view>

#include "skeleton/AttachmentErrors.h"

namespace {

bool IsNumber(const engine::Value& v) {
    return v.Is(engine::ValueKind::Float) || v.Is(engine::ValueKind::Int32);
}

// The number `v` as a float; `where` names it in the error.
float ToNumber(const engine::Value& v, const std::string& where) {
    if (v.Is(engine::ValueKind::Float)) return v.AsFloat();
    // Above 2^24 a float cannot hold every integer: 16777217 becomes 16777216.
    if (v.Is(engine::ValueKind::Int32)) return static_cast<float>(v.AsInt32());
    if (v.IsNull()) throw SkeletalNullError("Value of " + where + " is null");
    throw SkeletalCastError("Value of " + where + " is " + std::string(engine::ToString(v.Kind())) +
                            ", not a number");
}

}  // namespace

AttachmentInfo::AttachmentInfo(std::string name, const engine::ValueMap& map) : name(std::move(name)) {
    for (const auto& [key, value] : map) {
        switch (value.Kind()) {
            case engine::ValueKind::Float:
            case engine::ValueKind::Int32:
                numberMap[key] = ToNumber(value, "'" + key + "'");
                break;
            case engine::ValueKind::Bool:
                boolMap[key] = value.AsBool();
                break;
            case engine::ValueKind::Text:
                stringMap[key] = value.AsText();
                break;
            case engine::ValueKind::List: {
                const engine::ValueList& list = value.AsList();
                // The first item alone decides whether the list counts as numeric: ["a", 1.0] is
                // skipped, while [1.0, "a"] throws at 'key'[1]. The empty test must come first, as
                // front() needs an item.
                if (list.empty() || !IsNumber(list.front())) break;
                auto array = std::make_shared<std::vector<float>>();
                array->reserve(list.size());
                for (std::size_t i = 0; i < list.size(); ++i) {
                    array->push_back(ToNumber(list[i], "'" + key + "'[" + std::to_string(i) + "]"));
                }
                numberArrayMap[key] = std::move(array);
                break;
            }
            case engine::ValueKind::Map: {
                // An empty nested map still gets an entry here, with no numbers in it.
                std::map<std::string, float> numbers;
                for (const auto& [innerKey, innerValue] : value.AsMap()) {
                    numbers[innerKey] = ToNumber(innerValue, "'" + key + "'.'" + innerKey + "'");
                }
                numberDicMap[key] = std::move(numbers);
                break;
            }
            case engine::ValueKind::Null:
                throw SkeletalNullError("Value of '" + key + "' is null");
            case engine::ValueKind::Double:
            case engine::ValueKind::Int64:
            case engine::ValueKind::Object:
                break;
        }
    }
}
