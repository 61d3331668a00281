#include "platform/java/JavaValue.h"

#include <charconv>

#include "platform/java/JavaBridge.h"

namespace engine {

const char* KindName(JavaValue::Kind kind) {
    switch (kind) {
        case JavaValue::Kind::Null:
            return "null";
        case JavaValue::Kind::Bool:
            return "boolean";
        case JavaValue::Kind::Int32:
            return "int";
        case JavaValue::Kind::Int64:
            return "long";
        case JavaValue::Kind::Float:
            return "float";
        case JavaValue::Kind::Double:
            return "double";
        case JavaValue::Kind::String:
            return "String";
        case JavaValue::Kind::ByteArray:
            return "byte[]";
        case JavaValue::Kind::Object:
            return "Object";
    }
    return "?";
}

namespace {

template <class N>
std::string Number(N v) {
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    return std::string(buf, end);
}

}  // namespace

JavaValue JavaValue::FromObject(std::shared_ptr<JavaObject> v) {
    return v ? JavaValue(std::move(v)) : JavaValue();
}

template <class T>
const T& JavaValue::Get(const char* wanted) const {
    if (const T* v = std::get_if<T>(&data_)) {
        return *v;
    }
    throw JavaError(std::string("expected a Java ") + wanted + ", got " + KindName(GetKind()));
}

bool JavaValue::AsBool() const { return Get<bool>("boolean"); }
std::int32_t JavaValue::AsInt32() const { return Get<std::int32_t>("int"); }
std::int64_t JavaValue::AsInt64() const { return Get<std::int64_t>("long"); }
float JavaValue::AsFloat() const { return Get<float>("float"); }
double JavaValue::AsDouble() const { return Get<double>("double"); }
const std::string& JavaValue::AsString() const { return Get<std::string>("String"); }
const std::vector<std::uint8_t>& JavaValue::AsBytes() const {
    return Get<std::vector<std::uint8_t>>("byte[]");
}
const std::shared_ptr<JavaObject>& JavaValue::AsObject() const {
    return Get<std::shared_ptr<JavaObject>>("Object");
}

std::string JavaValue::Describe() const {
    switch (GetKind()) {
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return AsBool() ? "true" : "false";
        case Kind::Int32:
            return Number(AsInt32());
        case Kind::Int64:
            return Number(AsInt64());
        case Kind::Float:
            return Number(AsFloat());
        case Kind::Double:
            return Number(AsDouble());
        case Kind::String:
            return "\"" + AsString() + "\"";
        case Kind::ByteArray:
            return "byte[" + std::to_string(AsBytes().size()) + "]";
        case Kind::Object:
            return "object of " + AsObject()->ClassName();
    }
    return "?";
}

}  // namespace engine
