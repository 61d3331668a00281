/*
 * Forwards the calls of the dynamic-value interface to one held JsonData, so kinds, errors and
 * containers made on first use follow JsonData's own rules. Children come in as owning wrapper
 * pointers; Take checks them, strips the wrapper and moves the value into the tree. They live on
 * as plain JsonData, not as wrappers.
 */
#pragma once
// JsonData as an IJsonWrapper: what JsonMapper::ToWrapper builds with JsonDataWrapper::Factory()
// (the same tree as JsonMapper::ToObject), and how a JsonData is handed to code that takes any
// dynamic value. Elements and members added must be JsonDataWrappers too.

#include "foundation/IJsonWrapper.h"
#include "foundation/JsonData.h"

class JsonDataWrapper final : public IJsonWrapper {
  public:
    JsonDataWrapper() = default;
    explicit JsonDataWrapper(JsonData data) : data_(std::move(data)) {}

    // Changes made through this reference show in the wrapper at once; it holds as long as the
    // wrapper lives.
    JsonData& Data() { return data_; }
    const JsonData& Data() const { return data_; }

    bool IsArray() const override { return data_.IsArray(); }
    bool IsBoolean() const override { return data_.IsBoolean(); }
    bool IsDouble() const override { return data_.IsDouble(); }
    bool IsInt() const override { return data_.IsInt(); }
    bool IsLong() const override { return data_.IsLong(); }
    bool IsObject() const override { return data_.IsObject(); }
    bool IsString() const override { return data_.IsString(); }

    JsonType GetJsonType() const override { return data_.GetJsonType(); }
    void SetJsonType(JsonType type) override { data_.SetJsonType(type); }

    bool GetBoolean() const override { return data_.GetBoolean(); }
    double GetDouble() const override { return data_.GetDouble(); }
    int32_t GetInt() const override { return data_.GetInt(); }
    int64_t GetLong() const override { return data_.GetLong(); }
    // Returns a copy, so the text outlives later changes, unlike the reference JsonData::GetString
    // gives.
    std::string GetString() const override { return data_.GetString(); }
    void SetBoolean(bool value) override { data_.SetBoolean(value); }
    void SetDouble(double value) override { data_.SetDouble(value); }
    void SetInt(int32_t value) override { data_.SetInt(value); }
    void SetLong(int64_t value) override { data_.SetLong(value); }
    void SetString(std::string value) override { data_.SetString(std::move(value)); }

    std::string ToJson() const override { return data_.ToJson(); }
    void ToJson(JsonWriter& writer) const override { data_.ToJson(writer); }

    int Count() const override { return data_.Count(); }
    // std::invalid_argument when value is another kind of wrapper.
    int Add(std::unique_ptr<IJsonWrapper> value) override;
    void RemoveAt(int index) override { data_.RemoveAt(index); }
    void Clear() override { data_.Clear(); }

    void SetMember(std::string name, std::unique_ptr<IJsonWrapper> value) override;
    bool ContainsKey(std::string_view name) const override { return data_.ContainsKey(name); }
    bool RemoveMember(std::string_view name) override { return data_.RemoveMember(name); }
    // Calls the const overload, so a None value yields no keys and stays None instead of becoming
    // an object.
    std::vector<std::string> Keys() const override { return data_.Keys(); }

    // Each call of the factory gives a fresh None value; the caller then sets its kind.
    static WrapperFactory Factory() {
        return [] { return std::make_unique<JsonDataWrapper>(); };
    }

  private:
    // Null becomes a None value; another kind of wrapper throws before anything is moved.
    static JsonData Take(std::unique_ptr<IJsonWrapper> value);

    JsonData data_;
};
