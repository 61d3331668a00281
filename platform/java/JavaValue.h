#pragma once
// A value passed to or returned from a Java call through the bridge. Null is its own kind,
// so a null string or byte array stays apart from an empty one.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// The one error type of the bridge: a missing class, method or field, wrong arguments, or
// an exception raised inside Java. The message says which.
struct JavaError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class JavaObject;

class JavaValue {
  public:
    enum class Kind { Null, Bool, Int32, Int64, Float, Double, String, ByteArray, Object };

    JavaValue() = default;  // null
    static JavaValue Null() { return {}; }
    static JavaValue FromBool(bool v) { return JavaValue(v); }
    static JavaValue FromInt32(std::int32_t v) { return JavaValue(v); }
    static JavaValue FromInt64(std::int64_t v) { return JavaValue(v); }
    static JavaValue FromFloat(float v) { return JavaValue(v); }
    static JavaValue FromDouble(double v) { return JavaValue(v); }
    static JavaValue FromString(std::string v) { return JavaValue(std::move(v)); }
    static JavaValue FromBytes(std::vector<std::uint8_t> v) { return JavaValue(std::move(v)); }
    // A null object gives a null value.
    static JavaValue FromObject(std::shared_ptr<JavaObject> v);

    Kind GetKind() const { return static_cast<Kind>(data_.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }

    // Typed reads; a value of another kind (null included) throws JavaError.
    bool AsBool() const;
    std::int32_t AsInt32() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const std::vector<std::uint8_t>& AsBytes() const;
    const std::shared_ptr<JavaObject>& AsObject() const;

    // Short text for logs and the call journal: null, true, 12, "text", byte[3], object of X.
    std::string Describe() const;

    friend bool operator==(const JavaValue&, const JavaValue&) = default;

  private:
    using Data = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string,
                              std::vector<std::uint8_t>, std::shared_ptr<JavaObject>>;
    template <class T>
    explicit JavaValue(T v) : data_(std::move(v)) {}
    template <class T>
    const T& Get(const char* wanted) const;

    Data data_;
};

const char* KindName(JavaValue::Kind kind);

}  // namespace engine
