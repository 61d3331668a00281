// JsonData made from a boxed value. Kept apart from JsonData.cpp so that the JSON text
// layer builds on its own (the fuzz target compiles it without the engine core).

#include <stdexcept>

#include "foundation/JsonData.h"
#include "platform/core/Value.h"

JsonData JsonData::FromObject(const engine::Value& obj) {
    switch (obj.Kind()) {
        case engine::ValueKind::Bool:
            return JsonData(obj.AsBool());
        case engine::ValueKind::Double:
            return JsonData(obj.AsDouble());
        case engine::ValueKind::Int32:
            return JsonData(obj.AsInt32());
        case engine::ValueKind::Int64:
            return JsonData(obj.AsInt64());
        case engine::ValueKind::Text:
            return JsonData(obj.AsText());
        default:
            throw std::invalid_argument("Unable to wrap the given object with JsonData");
    }
}
