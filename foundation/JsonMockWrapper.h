/*
 * Answers each call with a constant and keeps no state, so a value set or added is never seen
 * again by the getters, Count or Keys. What it is handed is destroyed rather than stored, while
 * Factory supplies fresh instances to code that builds values through a WrapperFactory.
 */
#pragma once
// The dynamic value that does nothing: every set is dropped, every get gives false, 0 or "",
// and it writes no text. Reading a value into it skips the value.

#include "foundation/IJsonWrapper.h"

class JsonMockWrapper final : public IJsonWrapper {
  public:
    bool IsArray() const override { return false; }
    bool IsBoolean() const override { return false; }
    bool IsDouble() const override { return false; }
    bool IsInt() const override { return false; }
    bool IsLong() const override { return false; }
    bool IsObject() const override { return false; }
    bool IsString() const override { return false; }

    // None agrees with the type tests above, which are all false, and stays None after
    // SetJsonType.
    JsonType GetJsonType() const override { return JsonType::None; }
    void SetJsonType(JsonType) override {}

    bool GetBoolean() const override { return false; }
    double GetDouble() const override { return 0.0; }
    int32_t GetInt() const override { return 0; }
    int64_t GetLong() const override { return 0; }
    std::string GetString() const override { return {}; }
    void SetBoolean(bool) override {}
    void SetDouble(double) override {}
    void SetInt(int32_t) override {}
    void SetLong(int64_t) override {}
    void SetString(std::string) override {}

    std::string ToJson() const override { return {}; }
    void ToJson(JsonWriter&) const override {}

    int Count() const override { return 0; }
    // The child is owned by the parameter and dies with it, so a caller must not keep a raw
    // pointer to it. The result is -1 rather than an index, as Count stays 0.
    int Add(std::unique_ptr<IJsonWrapper>) override { return -1; }
    void RemoveAt(int) override {}
    void Clear() override {}

    void SetMember(std::string, std::unique_ptr<IJsonWrapper>) override {}
    bool ContainsKey(std::string_view) const override { return false; }
    bool RemoveMember(std::string_view) override { return false; }
    std::vector<std::string> Keys() const override { return {}; }

    // Each call of the returned factory makes a separate object owned by the caller.
    static WrapperFactory Factory() {
        return [] { return std::make_unique<JsonMockWrapper>(); };
    }
};
