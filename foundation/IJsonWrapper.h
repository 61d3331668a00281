#pragma once
// A dynamic JSON value that the mapper's readers fill (JsonMapper::ToWrapper) and that writes
// itself: kind tests, typed values, its JSON text, and the list (arrays) and ordered-dictionary
// (objects) operations the readers use. JsonDataWrapper is the one over JsonData;
// JsonMockWrapper does nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/JsonType.h"

class JsonWriter;

class IJsonWrapper {
  public:
    virtual ~IJsonWrapper() = default;

    virtual bool IsArray() const = 0;
    virtual bool IsBoolean() const = 0;
    virtual bool IsDouble() const = 0;
    virtual bool IsInt() const = 0;
    virtual bool IsLong() const = 0;
    virtual bool IsObject() const = 0;
    virtual bool IsString() const = 0;

    virtual JsonType GetJsonType() const = 0;
    // Switches the kind; the new kind starts empty or zero.
    virtual void SetJsonType(JsonType type) = 0;

    virtual bool GetBoolean() const = 0;
    virtual double GetDouble() const = 0;
    virtual int32_t GetInt() const = 0;
    virtual int64_t GetLong() const = 0;
    virtual std::string GetString() const = 0;
    virtual void SetBoolean(bool value) = 0;
    virtual void SetDouble(double value) = 0;
    virtual void SetInt(int32_t value) = 0;
    virtual void SetLong(int64_t value) = 0;
    virtual void SetString(std::string value) = 0;

    virtual std::string ToJson() const = 0;
    // Writes into the caller's writer (the mapper turns the writer's validation off meanwhile).
    virtual void ToJson(JsonWriter& writer) const = 0;

    // ---- List operations (arrays): an empty value is a missing element.
    virtual int Count() const = 0;
    virtual int Add(std::unique_ptr<IJsonWrapper> value) = 0;  // returns the new element's position
    virtual void RemoveAt(int index) = 0;
    virtual void Clear() = 0;

    // ---- Ordered-dictionary operations (objects): setting a present name replaces its value
    // in its place.
    virtual void SetMember(std::string name, std::unique_ptr<IJsonWrapper> value) = 0;
    virtual bool ContainsKey(std::string_view name) const = 0;
    virtual bool RemoveMember(std::string_view name) = 0;
    virtual std::vector<std::string> Keys() const = 0;
};

// Makes a new, empty dynamic value for the readers.
using WrapperFactory = std::function<std::unique_ptr<IJsonWrapper>()>;
