#pragma once
// The static object mapper of the JSON codec: writes any described value as JSON text and
// reads JSON text back into a typed target, into a JsonData tree, or into any IJsonWrapper
// through a factory. Values are described in engine::TypeRegistry::Global() (TypeOf.h
// describes the plain types, std::string, containers, smart pointers, enums and the boxed
// value; classes register with ClassBuilder.h); the library describes the protected value
// types and JsonData on first use.
//
// JSON forms (shared with the gameplay module and its server data):
// - Numbers, texts and bools as themselves; float as a double; byte, sbyte, short, ushort and
//   enums of those widths as int; uint, ulong and enums based on long, ulong or uint as an
//   unsigned 64-bit integer; char as a one-character text; decimal as a decimal number; date
//   and time as "MM/dd/yyyy HH:mm:ss".
// - Every protected value type (Eint ... EDbool, ESint, Enlong, EstringHard included) as its
//   plain value; JsonData and engine::Value as the tree they hold.
// - Lists and arrays as JSON arrays; dictionaries as objects named by the key's text (integer
//   and Eint keys by their digits), in the dictionary's own order; classes as objects of their
//   public members, properties first and then fields, each in registration order.
// - An empty pointer, a null Value or a destroyed object as the missing text "" (never null).
//
// Reading fills a fresh target: a member missing from the text keeps its default; null and
// "" read into a list, dictionary, class or pointer give an empty one. Errors are
// JsonExceptions with fixed messages; reader and writer errors pass through unchanged;
// checked conversions raise engine::OverflowError or engine::InvalidFormatError. Nothing is
// caught or logged; a failed ToObject<T> leaves no result, so the caller's target stays as it was.
//
// Threads: any thread may map. The shared writer is used under its lock, each cache is read
// and published under its own lock. The custom tables and the registry are not locked for
// mapping: set them up before mapping starts.
//
// Sections: records of the description; writing; reading; exporters and importers; caches;
// template definitions.

#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "foundation/IJsonWrapper.h"
#include "foundation/JsonData.h"
#include "foundation/JsonReader.h"
#include "foundation/JsonWriter.h"
#include "foundation/LibraryTypes.h"
#include "platform/core/TypeOf.h"
#include "platform/core/TypeRegistry.h"

// ------------------------------------------------------------------ records of the description

struct ArrayMetadata {
    const engine::TypeInfo* ElementType = nullptr;
    bool IsArray = false;
    bool IsList = false;
};

struct PropertyMetadata {
    const engine::MemberInfo* Info = nullptr;
    bool IsField = false;
    const engine::TypeInfo* Type = nullptr;
};

struct ObjectMetadata {
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    const engine::TypeInfo* ElementType = nullptr;  // the dictionary's value type, else JsonData
    bool IsDictionary = false;
    // Public members by name; a property named "Item" is an item accessor, never a member.
    std::unordered_map<std::string, PropertyMetadata, NameHash, std::equal_to<>> Properties;
};

// A marker for members, offered to the gameplay module; the mapper does not consult it.
struct JsonIgnoreAttribute {};

class JsonMapper {
  public:
    JsonMapper() = delete;

    // Type-erased exporter and importer: the value (of the registered type; for an importer,
    // the JSON value as int32_t, int64_t, uint64_t, double, bool or std::string) and the writer,
    // or the target to store the converted value in.
    using ExporterFunc = std::function<void(const void* obj, JsonWriter& writer)>;
    using ImporterFunc = std::function<void(const void* input, void* target)>;
    template <class T>
    using Exporter = std::function<void(const T& obj, JsonWriter& writer)>;
    template <class TJson, class TValue>
    using Importer = std::function<TValue(const TJson& input)>;

    static constexpr int max_nesting_depth = 100;
    // The date and time form of the invariant culture's general format.
    static constexpr std::string_view datetime_format = "MM/dd/yyyy HH:mm:ss";
    // Offered to the gameplay module; nothing in the system reads or fills it.
    static std::unordered_map<std::string, int32_t> IgnoreMemberTokenDict;

    // ---------------------------------------------------------------------------- writing

    // The JSON text of obj, written through the shared writer (validation on, no pretty
    // printing) under its lock. A polymorphic obj is written as its registered dynamic type.
    // A plain number or text fails with "Can't add a value here" (a JSON text is an array or
    // an object).
    template <class T>
    static std::string ToJson(const T& obj);
    static std::string ToJson(const char* obj) { return ToJson(std::string(obj ? obj : "")); }
    // Writes obj into the caller's writer.
    template <class T>
    static void ToJson(const T& obj, JsonWriter& writer);
    // The JSON text of obj written as a T: a value of a derived type is written with T's
    // members and T's exporter; values below the top level as by ToJson.
    template <class T>
    static std::string ToJsonWithType(const T& obj);

    static std::string ToJson(const engine::TypeInfo& type, const void* obj);
    static void ToJson(const engine::TypeInfo& type, const void* obj, JsonWriter& writer);
    static std::string ToJsonWithType(const engine::TypeInfo& type, const void* obj);

    // ---------------------------------------------------------------------------- reading

    // A JsonData tree of the next JSON text (None when the input is exhausted).
    static JsonData ToObject(std::string json);
    static JsonData ToObject(std::istream& reader);
    static JsonData ToObject(JsonReader& reader);

    // A T read from the next JSON text (a default T when the input is exhausted).
    template <class T>
    static T ToObject(std::string json);
    template <class T>
    static T ToObject(std::istream& reader);
    template <class T>
    static T ToObject(JsonReader& reader);
    // Reads the next JSON text into target, a live value of type, in place (on a failure it
    // may hold part of the text; the typed forms above never expose that).
    static void ToObject(const engine::TypeInfo& type, JsonReader& reader, void* target);

    // A tree of dynamic values made by factory; null when the input is exhausted.
    static std::unique_ptr<IJsonWrapper> ToWrapper(const WrapperFactory& factory, JsonReader& reader);
    static std::unique_ptr<IJsonWrapper> ToWrapper(const WrapperFactory& factory, std::string json);

    // ------------------------------------------------------------ exporters and importers

    // Adds or replaces the custom exporter for values of exactly type T. Exporters are looked up
    // after the plain types, protected values, arrays and dictionaries.
    template <class T>
    static void RegisterExporter(Exporter<T> exporter);
    // Adds or replaces the custom importer from the JSON value type TJson (int32_t, int64_t,
    // uint64_t, double, bool or std::string) to TValue.
    template <class TJson, class TValue>
    static void RegisterImporter(Importer<TJson, TValue> importer);
    static void RegisterExporter(const engine::TypeInfo& type, ExporterFunc exporter);
    static void RegisterImporter(const engine::TypeInfo& json_type, const engine::TypeInfo& value_type,
                                 ImporterFunc importer);
    static void UnregisterExporters();
    static void UnregisterImporters();

    // ----------------------------------------------------------------------------- caches
    // Built on first use of a type, published under the cache's lock (the first record
    // published wins), kept for the life of the process.

    static const ArrayMetadata& GetArrayMetadata(const engine::TypeInfo& type);
    static const ObjectMetadata& GetObjectMetadata(const engine::TypeInfo& type);
    // The public members in writing order: properties, then fields.
    static const std::vector<PropertyMetadata>& GetTypeProperties(const engine::TypeInfo& type);

  private:
    template <class T>
    static std::pair<const engine::TypeInfo*, const void*> DynamicOf(const T& obj);
    static std::string WrapperToJson(const IJsonWrapper& wrapper);
    static void WrapperToJson(const IJsonWrapper& wrapper, JsonWriter& writer);
};

// ----------------------------------------------------------------------- template definitions

template <class T>
std::pair<const engine::TypeInfo*, const void*> JsonMapper::DynamicOf(const T& obj) {
    EnsureLibraryTypes();
    if constexpr (std::is_polymorphic_v<T>) {
        if (typeid(obj) != typeid(T)) {
            const engine::TypeInfo* dynamic =
                engine::TypeRegistry::Global().Find(std::type_index(typeid(obj)));
            if (dynamic != nullptr && dynamic->described) return {dynamic, dynamic_cast<const void*>(&obj)};
        }
    }
    return {&engine::TypeOf<T>(), &obj};
}

template <class T>
std::string JsonMapper::ToJson(const T& obj) {
    if constexpr (std::is_base_of_v<IJsonWrapper, T>) {
        return WrapperToJson(obj);
    } else {
        const auto [type, ptr] = DynamicOf(obj);
        return ToJson(*type, ptr);
    }
}

template <class T>
void JsonMapper::ToJson(const T& obj, JsonWriter& writer) {
    if constexpr (std::is_base_of_v<IJsonWrapper, T>) {
        WrapperToJson(obj, writer);
    } else {
        const auto [type, ptr] = DynamicOf(obj);
        ToJson(*type, ptr, writer);
    }
}

template <class T>
std::string JsonMapper::ToJsonWithType(const T& obj) {
    EnsureLibraryTypes();
    return ToJsonWithType(engine::TypeOf<T>(), &obj);
}

template <class T>
T JsonMapper::ToObject(JsonReader& reader) {
    EnsureLibraryTypes();
    T result{};
    ToObject(engine::TypeOf<T>(), reader, &result);
    return result;
}

template <class T>
T JsonMapper::ToObject(std::string json) {
    JsonReader reader(std::move(json));
    return ToObject<T>(reader);
}

template <class T>
T JsonMapper::ToObject(std::istream& stream) {
    JsonReader reader(stream);
    return ToObject<T>(reader);
}

template <class T>
void JsonMapper::RegisterExporter(Exporter<T> exporter) {
    EnsureLibraryTypes();
    RegisterExporter(engine::TypeOf<T>(),
                     [exporter = std::move(exporter)](const void* obj, JsonWriter& writer) {
                         exporter(*static_cast<const T*>(obj), writer);
                     });
}

template <class TJson, class TValue>
void JsonMapper::RegisterImporter(Importer<TJson, TValue> importer) {
    EnsureLibraryTypes();
    RegisterImporter(engine::TypeOf<TJson>(), engine::TypeOf<TValue>(),
                     [importer = std::move(importer)](const void* input, void* target) {
                         *static_cast<TValue*>(target) = importer(*static_cast<const TJson*>(input));
                     });
}
