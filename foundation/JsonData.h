#pragma once
// One dynamic JSON value: nothing yet (None), an object with members in insertion order,
// an array, a text, a 32- or 64-bit integer, a double or a bool. What the mapper builds
// for untyped targets, and what gameplay code reads server data through.
//
// JsonData is a value: copying copies the whole tree, and a tree owns its elements.
// References returned by the indexers stay valid until their container is changed in
// shape (an element added, inserted or removed). Texts are UTF-8 (WTF-8 where a lone
// surrogate was read). One thread at a time, const use included: lookups by name build an
// index and ToJson() caches its text.
//
// Sections: construction and kind; containers (indexers, list and ordered-dictionary
// operations); equality, text and conversions; reading from a JsonReader.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/JsonType.h"

class JsonReader;
class JsonWriter;
namespace engine {
class Value;
}

class JsonData {
  public:
    using Member = std::pair<std::string, JsonData>;

    // ---- Construction and kind. The five plain kinds convert to JsonData implicitly.
    JsonData() noexcept;
    JsonData(bool boolean);
    JsonData(double number);
    JsonData(int32_t number);
    JsonData(int64_t number);
    JsonData(const std::string& str);
    JsonData(std::string&& str);
    JsonData(std::string_view str);
    JsonData(const char* str);  // null gives an empty text

    // A boxed bool, double, 32- or 64-bit integer or text; any other object (null, a float,
    // a list, ...) is refused: std::invalid_argument "Unable to wrap the given object with
    // JsonData".
    static JsonData FromObject(const engine::Value& obj);

    JsonData(const JsonData& other);
    JsonData(JsonData&& other) noexcept;  // other becomes None
    JsonData& operator=(const JsonData& other);
    JsonData& operator=(JsonData&& other);  // other becomes None (moved into its own descendant: copied)
    ~JsonData() { DestroyValue(); }

    bool IsObject() const { return type == JsonType::Object; }
    bool IsArray() const { return type == JsonType::Array; }
    bool IsString() const { return type == JsonType::String; }
    bool IsInt() const { return type == JsonType::Int; }
    bool IsLong() const { return type == JsonType::Long; }
    bool IsDouble() const { return type == JsonType::Double; }
    bool IsBoolean() const { return type == JsonType::Boolean; }

    JsonType GetJsonType() const { return type; }
    // Switches the kind; the new kind starts empty or zero. The same kind changes nothing.
    void SetJsonType(JsonType new_type);

    // ---- Containers. Using a None value as an object (name indexer, Keys, member
    // operations) makes it an empty object, using it as an array (Add, list operations)
    // an empty array. Using the wrong kind is a std::logic_error: "Instance of JsonData is
    // not a dictionary" / "... is not a list"; Count and the position indexer on anything
    // but a container: "The JsonData instance has to be initialized first". A position
    // outside the container is a std::out_of_range.

    int Count() const;
    std::vector<std::string> Keys();
    std::vector<std::string> Keys() const;  // a None value has no keys

    // The member of that name; a missing member is appended as None (so that assigning
    // to it adds it). Assigning to an existing member replaces its value in place.
    JsonData& operator[](std::string_view prop_name);
    // The member of that name; a missing one is a std::out_of_range.
    const JsonData& operator[](std::string_view prop_name) const;
    // The element of an array, or the value of an object's member in insertion order.
    JsonData& operator[](int index);
    const JsonData& operator[](int index) const;

    // List operations (arrays). Remove, Contains and IndexOf compare with Equals.
    int Add(JsonData value);  // appends; returns the new element's position
    void Insert(int index, JsonData value);
    bool Remove(const JsonData& value);
    void RemoveAt(int index);  // on an object: the member at that position
    bool Contains(const JsonData& value);
    bool Contains(const JsonData& value) const;
    int IndexOf(const JsonData& value);
    int IndexOf(const JsonData& value) const;

    // Ordered-dictionary operations (objects). Add and Insert refuse a name already there
    // (std::invalid_argument).
    void Add(std::string prop_name, JsonData value);
    void Insert(int index, std::string prop_name, JsonData value);
    bool RemoveMember(std::string_view prop_name);
    bool ContainsKey(std::string_view prop_name);
    bool ContainsKey(std::string_view prop_name) const;

    // Empties an array or an object; other kinds are left as they are.
    void Clear();

    // Enumeration in order: the elements of an array, the members of an object (empty
    // for None; the wrong kind is the same std::logic_error as above).
    const std::vector<JsonData>& Elements() const;
    const std::vector<Member>& Members() const;

    // ---- Equality, text and conversions.

    // Same kind and value; two arrays or two objects are equal only when they are the
    // same container (the same JsonData).
    bool Equals(const JsonData& x) const;

    // The JSON text (no validation, no pretty printing); an array's or object's text is
    // cached until the next change of it or of anything inside it. None is written as "".
    std::string ToJson() const;
    // Writes into the caller's writer with its validation off for the duration.
    void ToJson(JsonWriter& writer) const;
    // The plain value's text ("True"/"False", numbers in their general form, the text
    // itself), "JsonData array", "JsonData object" or "Uninitialized JsonData".
    std::string ToString() const;

    // Conversions; another kind is a JsonInvalidCast ("Instance of JsonData doesn't hold
    // a double", "... an int", "... a string", "... a boolean", "... a long").
    explicit operator bool() const;
    explicit operator double() const;
    explicit operator int32_t() const;
    explicit operator int64_t() const;
    explicit operator std::string() const;

    // The typed value access of the mapper; another kind is a JsonInvalidCast
    // ("JsonData instance doesn't hold a boolean", "... a double", "... an int",
    // "... a long", "... a string"). A set switches the kind.
    bool GetBoolean() const;
    double GetDouble() const;
    int32_t GetInt() const;
    int64_t GetLong() const;
    const std::string& GetString() const;
    void SetBoolean(bool val);
    void SetDouble(double val);
    void SetInt(int32_t val);
    void SetLong(int64_t val);
    void SetString(std::string val);

    // ---- Reading. One value from the reader (a whole array or object, or the next
    // scalar): null and an exhausted input give None, a null element or member is kept as
    // None, a repeated member name replaces the earlier value in its place. A Long above
    // the signed range is a JsonException (a JsonData holds signed integers only).
    static JsonData Read(JsonReader& reader);

  private:
    struct ObjectExtras;  // an object's name index and cached text, made when first needed
    struct MemberSlot;    // scratch of Read
    static void GrowScratch(std::vector<JsonData>& values);

    struct ArrayValue {
        std::vector<JsonData> items;
        mutable std::unique_ptr<std::string> json;  // text of the last ToJson(), dropped on any change
    };

    // Members in insertion order (object_list); names are found by a linear scan while the
    // object is small, by a hash index in extras beyond that.
    struct ObjectValue {
        std::vector<Member> object_list;
        mutable std::unique_ptr<ObjectExtras> extras;

        ObjectValue();
        ObjectValue(ObjectValue&&) noexcept;
        ~ObjectValue();
        int Find(std::string_view name) const;  // position, or -1
        template <class... Args>
        void Append(JsonData* owner, std::string&& name, Args&&... args);
        void PositionsChanged();  // after an insert or a removal
        void DropText() const noexcept;
    };

    std::vector<JsonData>& EnsureList();
    ObjectValue& EnsureDictionary();
    void CheckCollection() const;
    const ObjectValue* Dictionary() const;  // null for None; the wrong kind throws
    const std::vector<JsonData>* List() const;
    void Expect(JsonType kind, const char* message) const;  // JsonInvalidCast unless this kind
    void Adopt(size_t from = 0);  // points the elements (or members) from that position at this value

    // The value lives in the union below, its active member chosen by type.
    // Back to None; only texts and containers have anything to free.
    void DestroyValue() noexcept {
        if (type == JsonType::String || type == JsonType::Array || type == JsonType::Object) {
            DestroyHeld();
        } else {
            type = JsonType::None;
            inst_long = 0;
        }
    }
    void DestroyHeld() noexcept;
    void CopyValue(const JsonData& other);
    static void MoveValue(JsonData& to, JsonData& from) noexcept;  // to holds no value; from ends None
    static void Relocate(JsonData& to, JsonData& from) noexcept;   // the same, elements not re-pointed
    bool IsInside(const JsonData& other) const;
    void Touch() noexcept;  // drops the cached text here and in every container above
    static void WriteJson(const JsonData& data, JsonWriter& writer);

    JsonType type = JsonType::None;
    union {
        bool inst_boolean;
        double inst_double;
        int32_t inst_int;
        int64_t inst_long;
        std::string inst_string;
        ArrayValue inst_array;
        ObjectValue inst_object;
    };
    JsonData* parent_ = nullptr;  // the array or object holding this value, if any
};
