/*
 * Turns typed C++ objects into JSON text and back by walking TypeInfo descriptions at run time.
 * Writing goes through WriteValue, which unwraps pointers and boxed values, then tries plain
 * kinds, containers, conversions, exporters and enums before treating the value as an object.
 * Reading goes through ReadCurrent, which sends the current token to an array, object, plain or
 * dynamic reader and leaves the JsonReader on the last token of the value. Both sides share the
 * state behind State(): importer and exporter tables, metadata caches and the one writer that the
 * string-returning calls use under a lock.
 */
#include "foundation/JsonMapper.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <limits>
#include <mutex>
#include <shared_mutex>
#include <stdexcept>
#include <utility>
#include <variant>

#include "foundation/Eint.h"
#include "foundation/JsonException.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/TextCodec.h"
#include "platform/core/ConversionError.h"
#include "platform/core/Decimal.h"
#include "platform/core/Object.h"

using engine::Conversion;
using engine::PrimitiveKind;
using engine::TypeInfo;
using engine::TypeKind;
using engine::TypeOf;
using engine::Value;
using engine::ValueKind;

std::unordered_map<std::string, int32_t> JsonMapper::IgnoreMemberTokenDict;

namespace {

// ------------------------------------------------------------------------------ class state

using TypePair = std::pair<const TypeInfo*, const TypeInfo*>;

struct TypePairHash {
    std::size_t operator()(const TypePair& p) const {
        const auto a = reinterpret_cast<std::uintptr_t>(p.first);
        const auto b = reinterpret_cast<std::uintptr_t>(p.second);
        // The factor makes the order count: importing from A to B and from B to A are separate
        // keys and should seldom share a hash. A collision costs time only, since the map still
        // compares both pointers.
        return std::hash<std::uintptr_t>{}(a * 31 + b);
    }
};

// A cache of records per key, read under a shared lock and published under an exclusive one.
// Records are computed outside the lock; when two callers race, the first published wins.
// Entries never move or change once published, so a reference stays valid without the lock.
template <class Key, class Record, class Hash = std::hash<Key>>
class LockedCache {
  public:
    // Returns the record of the key, calling make only when none was found. A make that throws
    // leaves the cache as it was, so the next call tries again.
    template <class Make>
    const Record& Get(const Key& key, Make&& make) {
        {
            // The inner block gives up the shared lock before the exclusive one is taken; asking
            // for the second while holding the first would deadlock.
            std::shared_lock lock(lock_);
            const auto it = map_.find(key);
            if (it != map_.end()) return it->second;
        }
        // Runs unlocked, so make may itself use the mapper's state or even this same cache.
        Record record = make();
        std::unique_lock lock(lock_);
        // try_emplace leaves an entry published in the meantime alone. A rehash of
        // std::unordered_map doesn't move its elements, so the returned reference outlives the
        // lock as long as nothing is erased.
        return map_.try_emplace(key, std::move(record)).first->second;
    }

  private:
    std::shared_mutex lock_;
    std::unordered_map<Key, Record, Hash> map_;
};

// How a JSON value reaches a type through one of the type's implicit conversions: the JSON
// value's type (`from`) is first turned into the conversion's plain type.
struct ConvOp {
    const Conversion* conversion = nullptr;  // null: no conversion fits
    // Type of the JSON value, which may differ from conversion->plain; ApplyConvOp bridges the
    // two.
    const TypeInfo* from = nullptr;
};

// Addresses of the type descriptions the mapper singles out. Types are compared by address
// throughout, so this relies on one description per type. The initializers run while MapperState
// is made, which State() does after EnsureLibraryTypes.
struct Known {
    const TypeInfo* int32 = &TypeOf<int32_t>();
    const TypeInfo* int64 = &TypeOf<int64_t>();
    const TypeInfo* uint64 = &TypeOf<uint64_t>();
    const TypeInfo* float32 = &TypeOf<float>();
    const TypeInfo* float64 = &TypeOf<double>();
    const TypeInfo* boolean = &TypeOf<bool>();
    const TypeInfo* text = &TypeOf<std::string>();
    const TypeInfo* jsonData = &TypeOf<JsonData>();
    // One of the three key types ReadObject accepts for a typed dictionary.
    const TypeInfo* eint = &TypeOf<Eint>();
    const TypeInfo* valueList = &TypeOf<engine::ValueList>();
    const TypeInfo* valueMap = &TypeOf<engine::ValueMap>();
};

// What the mapper keeps between calls. The base tables are filled by the constructor and only read
// afterwards. The custom tables are changed by the Register and Unregister calls without a lock,
// so those calls must not overlap with mapping on another thread.
struct MapperState {
    Known known;

    std::unordered_map<const TypeInfo*, JsonMapper::ExporterFunc> base_exporters_table;
    std::unordered_map<const TypeInfo*, JsonMapper::ExporterFunc> custom_exporters_table;
    std::unordered_map<TypePair, JsonMapper::ImporterFunc, TypePairHash> base_importers_table;
    std::unordered_map<TypePair, JsonMapper::ImporterFunc, TypePairHash> custom_importers_table;

    LockedCache<const TypeInfo*, ArrayMetadata> array_metadata;
    LockedCache<const TypeInfo*, ObjectMetadata> object_metadata;
    LockedCache<const TypeInfo*, std::vector<PropertyMetadata>> type_properties;
    // Keyed by target type, then JSON value type; the importer tables use the opposite order, JSON
    // type first.
    LockedCache<TypePair, ConvOp, TypePairHash> conv_ops;

    // Guards static_writer for a whole write. The mutex isn't recursive, so an exporter running
    // under it has to use the writer it is handed; a string-returning ToJson called from there
    // would wait for its own thread.
    std::mutex static_writer_lock;
    JsonWriter static_writer;

    MapperState();
};

MapperState& State() {
    static MapperState* state = [] {
        // Has to come before the constructor, whose members look up type descriptions as they are
        // initialised. The function-local static makes this run once, even when several threads
        // arrive together.
        EnsureLibraryTypes();
        return new MapperState();  // lives as long as the process: any thread may still map at exit
    }();
    return *state;
}

// ------------------------------------------------------------------------ checked conversions

[[noreturn]] void Overflow(std::string_view what) {
    throw engine::OverflowError("Value was either too large or too small for " + std::string(what) + ".");
}

// Converts an integer only if its value fits. std::in_range compares by value across signedness:
// 255 passes for uint8_t and 256 throws, and -1 throws for uint64_t instead of wrapping to
// 18446744073709551615.
template <class To, class From>
To Checked(From value, std::string_view what) {
    if (!std::in_range<To>(value)) Overflow(what);
    return static_cast<To>(value);
}

// The form Convert.ToInt32 takes from a text: white space around, an optional sign, digits.
int32_t ParseInt32(std::string_view text) {
    // The range from tab to carriage return also takes in line feed, vertical tab and form feed.
    const auto isWhite = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && isWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && isWhite(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // One sign at most was removed, so "+-5" stops here, as do an empty text and a bare sign. Past
    // this test std::from_chars has at least one digit, so overflow is the only error it can
    // report.
    if (text.empty() || text.front() < '0' || text.front() > '9')
        throw engine::InvalidFormatError("Input string was not in a correct format.");
    uint64_t magnitude = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Tested before ec, because std::from_chars consumes the whole run of digits even when it
    // overflows: "99999999999999999999x" is a format error, the same text without the x an
    // overflow.
    if (end != text.data() + text.size())
        throw engine::InvalidFormatError("Input string was not in a correct format.");
    // -2147483648 has the magnitude 2147483648, one more than the positive limit, so that
    // magnitude is let through here. Checked then refuses it if there was no minus sign.
    if (ec != std::errc() || magnitude > uint64_t{1} << 31) Overflow("an Int32");
    const int64_t value = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
    return Checked<int32_t>(value, "an Int32");
}

// ---------------------------------------------------------------------------- date and time

std::string FormatDateTime(engine::DateTime time) {
    using namespace std::chrono;
    // Rounds down and not toward zero, so times before 1970 come out right: one hour before the
    // epoch is day -1 plus 23 hours, 12/31/1969 23:00:00, and not a negative hour.
    const auto day = floor<days>(time);
    const year_month_day ymd(day);
    // Fractions of a second are cut off, so a time that is written and read back can lose up to a
    // second.
    const hh_mm_ss<seconds> hms(floor<seconds>(time - day));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02u/%02u/%04d %02d:%02d:%02d", static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()),
                  static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                  static_cast<int>(hms.seconds().count()));
    return buf;
}

engine::DateTime ParseDateTime(const std::string& text) {
    using namespace std::chrono;
    // Returns the exception for the caller to throw; it quotes the whole text, whichever check
    // failed.
    const auto bad = [&text]() -> engine::InvalidFormatError {
        return engine::InvalidFormatError("String '" + text + "' was not recognized as a valid DateTime.");
    };
    // Exactly "MM/dd/yyyy HH:mm:ss".
    static constexpr std::string_view kShape = "dd/dd/dddd dd:dd:dd";
    // Comes first, since the loop below indexes text by the positions of kShape.
    if (text.size() != kShape.size()) throw bad();
    for (size_t i = 0; i < kShape.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        // A d in the shape asks for a digit, another character for itself. After this loop the
        // fixed positions used below are known to hold digits.
        if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) throw bad();
    }
    // Needs no checks of its own after the shape test. For "12/31/2024 23:59:59", number(6, 4)
    // gives 2024 and number(11, 2) gives 23.
    const auto number = [&text](size_t pos, size_t len) {
        int v = 0;
        for (size_t i = pos; i < pos + len; ++i) v = v * 10 + (text[i] - '0');
        return v;
    };
    // The shape alone lets through dates such as 02/30/2024; ymd.ok() below catches them.
    const year_month_day ymd{year(number(6, 4)), month(static_cast<unsigned>(number(0, 2))),
                             day(static_cast<unsigned>(number(3, 2)))};
    const int h = number(11, 2), m = number(14, 2), s = number(17, 2);
    // The clock's nanosecond ticks reach from 1677 to 2262.
    if (!ymd.ok() || h > 23 || m > 59 || s > 59 || ymd.year() < year(1678) || ymd.year() > year(2261))
        throw bad();
    // No time zone is applied, which mirrors FormatDateTime: the same digits come back out.
    return engine::DateTime(sys_days(ymd)) + hours(h) + minutes(m) + seconds(s);
}

// ----------------------------------------------------------------------- base tables

template <class From, class To, class Fn>
void AddImporter(MapperState& s, Fn fn) {
    // Hides both types behind void pointers. The key is what makes the casts right: the function
    // may only be given a source of type From and a constructed target of type To, as a lookup by
    // this pair ensures.
    s.base_importers_table[{&TypeOf<From>(), &TypeOf<To>()}] = [fn](const void* input, void* target) {
        *static_cast<To*>(target) = fn(*static_cast<const From*>(input));
    };
}

template <class T, class Fn>
void AddExporter(MapperState& s, Fn fn) {
    // One type is enough as the key here, since the writer's side is the same for all exporters;
    // the key again vouches for the cast.
    s.base_exporters_table[&TypeOf<T>()] = [fn](const void* obj, JsonWriter& writer) {
        fn(*static_cast<const T*>(obj), writer);
    };
}

MapperState::MapperState() {
    // Uses this object and not State(), whose static is still being initialised while the
    // constructor runs; entering it again from here would be undefined.
    MapperState& s = *this;
    AddExporter<uint8_t>(s, [](uint8_t v, JsonWriter& w) { w.Write(static_cast<int32_t>(v)); });
    AddExporter<int8_t>(s, [](int8_t v, JsonWriter& w) { w.Write(static_cast<int32_t>(v)); });
    AddExporter<int16_t>(s, [](int16_t v, JsonWriter& w) { w.Write(static_cast<int32_t>(v)); });
    AddExporter<uint16_t>(s, [](uint16_t v, JsonWriter& w) { w.Write(static_cast<int32_t>(v)); });
    // Goes out as 64 bits, since values above 2147483647 don't fit the signed form used for the
    // smaller types.
    AddExporter<uint32_t>(s, [](uint32_t v, JsonWriter& w) { w.Write(static_cast<uint64_t>(v)); });
    AddExporter<uint64_t>(s, [](uint64_t v, JsonWriter& w) { w.Write(v); });
    AddExporter<char16_t>(
        s, [](char16_t v, JsonWriter& w) { w.Write(text::Utf16ToUtf8(std::u16string(1, v))); });
    AddExporter<engine::DateTime>(s, [](engine::DateTime v, JsonWriter& w) { w.Write(FormatDateTime(v)); });
    // Passes on the decimal's own digits instead of going through a double, which can't hold every
    // decimal fraction exactly.
    AddExporter<engine::Decimal>(
        s, [](const engine::Decimal& v, JsonWriter& w) { w.WriteDecimal(v.ToString()); });

    // The importers start here. The first type is the one TokenValueOf reports for the JSON value.
    // A pair that is neither listed here nor registered falls through to the later steps of
    // ReadPlain.
    AddImporter<int32_t, uint8_t>(s, [](int32_t v) { return Checked<uint8_t>(v, "an unsigned byte"); });
    AddImporter<int32_t, uint64_t>(s, [](int32_t v) { return Checked<uint64_t>(v, "a UInt64"); });
    AddImporter<int32_t, int8_t>(s, [](int32_t v) { return Checked<int8_t>(v, "a signed byte"); });
    AddImporter<int32_t, int16_t>(s, [](int32_t v) { return Checked<int16_t>(v, "an Int16"); });
    AddImporter<int32_t, int64_t>(s, [](int32_t v) { return static_cast<int64_t>(v); });
    AddImporter<int32_t, uint16_t>(s, [](int32_t v) { return Checked<uint16_t>(v, "a UInt16"); });
    AddImporter<int32_t, uint32_t>(s, [](int32_t v) { return Checked<uint32_t>(v, "a UInt32"); });
    // Takes any int but may round: 16777217 becomes 16777216, as a float has 24 significant bits.
    AddImporter<int32_t, float>(s, [](int32_t v) { return static_cast<float>(v); });
    AddImporter<int32_t, double>(s, [](int32_t v) { return static_cast<double>(v); });
    AddImporter<double, engine::Decimal>(s, [](double v) { return engine::Decimal::FromDouble(v); });
    // Fractions read into float members too (the text of a float member is a fraction).
    AddImporter<double, float>(s, [](double v) {
        // NaN passes, since both comparisons are false; infinities and values such as 1e39 throw.
        // Without the test, casting a finite double beyond float's range would be undefined.
        if (v > std::numeric_limits<float>::max() || v < -std::numeric_limits<float>::max())
            Overflow("a Single");
        return static_cast<float>(v);
    });
    // An integer that arrives in 64 bits can still fit: 3000000000 does, 4294967296 throws.
    AddImporter<int64_t, uint32_t>(s, [](int64_t v) { return Checked<uint32_t>(v, "a UInt32"); });
    AddImporter<std::string, char16_t>(s, [](const std::string& v) {
        // Counts UTF-16 units, so a character outside the basic plane, which takes two, is
        // refused, and so is an empty text.
        const std::u16string units = text::Utf8ToUtf16(v);
        if (units.size() != 1) throw engine::InvalidFormatError("String must be exactly one character long.");
        return units[0];
    });
    AddImporter<std::string, engine::DateTime>(s, [](const std::string& v) { return ParseDateTime(v); });
}

// -------------------------------------------------------------------------------- metadata

[[noreturn]] void NotDescribed(const TypeInfo& type) {
    throw std::logic_error("The type " + type.fullName + " is not described in the type registry");
}

void CheckDescribed(const TypeInfo& type) {
    if (!type.described) NotDescribed(type);
}

// Lists the public members of a type that are written and read. The records point into
// type.members, so that container must not change once the type has been mapped.
std::vector<PropertyMetadata> MakeTypeProperties(const TypeInfo& type) {
    std::vector<PropertyMetadata> out;
    // The first pass takes the properties, the second the fields: a field a, a property B and a
    // field c come out as B, a, c. This is also the order they are written in.
    for (const bool fields : {false, true}) {
        for (const engine::MemberInfo& m : type.members) {
            const bool isField = m.flavor == engine::MemberInfo::Flavor::Field;
            if (isField != fields || !m.isPublic) continue;
            if (!isField && m.name == "Item") continue;  // an item accessor, never a member
            out.push_back(PropertyMetadata{&m, isField, m.memberType});
        }
    }
    return out;
}

// --------------------------------------------------------------------------------- writing

void WriteValue(const TypeInfo* type, const void* obj, JsonWriter& writer, int depth, bool exactType = false);

// The text of a dictionary key: a text unchanged, a number or a protected value by its plain
// value's text.
std::string KeyText(const TypeInfo& type, const void* key) {
    // Kinds without a case, and a primitive of kind None, fall out of the switch to the conversion
    // below.
    switch (type.kind) {
        case TypeKind::String:
            return *static_cast<const std::string*>(key);
        case TypeKind::Boxed:
            return static_cast<const Value*>(key)->ToString();
        case TypeKind::Enum: {
            // The bits are read by the signedness of the underlying type: with all 64 set, the
            // text is -1 for a signed enum and 18446744073709551615 for an unsigned one.
            const uint64_t bits = type.enumeration.get(key);
            const bool isSigned =
                type.primitive == PrimitiveKind::SByte || type.primitive == PrimitiveKind::Int16 ||
                type.primitive == PrimitiveKind::Int32 || type.primitive == PrimitiveKind::Int64;
            return isSigned ? std::to_string(static_cast<int64_t>(bits)) : std::to_string(bits);
        }
        case TypeKind::Primitive:
            switch (type.primitive) {
                case PrimitiveKind::Bool:
                    return *static_cast<const bool*>(key) ? "True" : "False";
                case PrimitiveKind::Char:
                    return text::Utf16ToUtf8(std::u16string(1, *static_cast<const char16_t*>(key)));
                case PrimitiveKind::SByte:
                    return std::to_string(*static_cast<const int8_t*>(key));
                case PrimitiveKind::Byte:
                    return std::to_string(*static_cast<const uint8_t*>(key));
                case PrimitiveKind::Int16:
                    return std::to_string(*static_cast<const int16_t*>(key));
                case PrimitiveKind::UInt16:
                    return std::to_string(*static_cast<const uint16_t*>(key));
                case PrimitiveKind::Int32:
                    return std::to_string(*static_cast<const int32_t*>(key));
                case PrimitiveKind::UInt32:
                    return std::to_string(*static_cast<const uint32_t*>(key));
                case PrimitiveKind::Int64:
                    return std::to_string(*static_cast<const int64_t*>(key));
                case PrimitiveKind::UInt64:
                    return std::to_string(*static_cast<const uint64_t*>(key));
                case PrimitiveKind::Float:
                    return engine::FormatFloat(*static_cast<const float*>(key));
                case PrimitiveKind::Double:
                    return text::FormatGeneral(*static_cast<const double*>(key));
                case PrimitiveKind::Decimal:
                    return static_cast<const engine::Decimal*>(key)->ToString();
                case PrimitiveKind::DateTime:
                    return FormatDateTime(*static_cast<const engine::DateTime*>(key));
                case PrimitiveKind::None:
                    break;
            }
            break;
        default:
            break;
    }
    if (type.conversionTo) {
        // A protected key is converted into a temporary of its plain type, and one more call takes
        // the text of that. tmp has to live until that call returns.
        const TypeInfo& plain = *type.conversionTo.plain;
        std::shared_ptr<void> tmp = plain.factory();
        type.conversionTo.convert(key, tmp.get());
        return KeyText(plain, tmp.get());
    }
    throw std::logic_error("The dictionary key type " + type.fullName + " has no text form");
}

// The plain value a protected value stands for.
void WritePlain(const Conversion& to, const void* obj, JsonWriter& writer) {
    // The branches go by the plain type's address because convert writes through an untyped
    // pointer: the local must have exactly the type the conversion produces.
    const Known& k = State().known;
    const TypeInfo* plain = to.plain;
    if (plain == k.int32) {
        int32_t v = 0;
        to.convert(obj, &v);
        writer.Write(v);
    } else if (plain == k.int64) {
        int64_t v = 0;
        to.convert(obj, &v);
        writer.Write(v);
    } else if (plain == k.float32) {
        float v = 0;
        to.convert(obj, &v);
        // Widening is exact, so the writer gets the float's real value: 0.1f arrives as about
        // 0.10000000149.
        writer.Write(static_cast<double>(v));
    } else if (plain == k.float64) {
        double v = 0;
        to.convert(obj, &v);
        writer.Write(v);
    } else if (plain == k.boolean) {
        bool v = false;
        to.convert(obj, &v);
        writer.Write(v);
    } else if (plain == k.text) {
        std::string v;
        to.convert(obj, &v);
        writer.Write(std::string_view(v));
    } else {
        // The six types above are the whole set; a conversion to another one, such as uint32_t,
        // ends here.
        throw std::logic_error("A protected value converts to " + plain->fullName +
                               ", which is not a plain value");
    }
}

// What the entry callback in WriteValue needs. The callback captures nothing, so its state travels
// through the void pointer handed to forEach.
struct EntryWriter {
    const TypeInfo* keyType;
    const TypeInfo* valueType;
    JsonWriter* writer;
    int depth;
};

void WriteObject(const TypeInfo& type, const void* obj, JsonWriter& writer, int depth) {
    // Checked before the opening brace, so an undescribed type adds nothing to the writer.
    CheckDescribed(type);
    writer.WriteObjectStart();
    for (const PropertyMetadata& p : JsonMapper::GetTypeProperties(type)) {
        if (p.IsField) {
            writer.WritePropertyName(std::string_view(p.Info->name));
            // A field is written from its place in the object. The const_cast only serves
            // address(); WriteValue itself reads through a const pointer.
            WriteValue(p.Type, p.Info->address(const_cast<void*>(obj)), writer, depth + 1);
        } else if (p.Info->get) {  // a property is written only when it can be read
            if (!p.Type->factory)
                throw std::logic_error("The property type " + p.Type->fullName + " can't be made");
            // The getter fills a value supplied by the caller, so one of the property's type is
            // made and kept until it has been written.
            const std::shared_ptr<void> value = p.Type->factory();
            // Runs before the name is written: if the getter throws, the writer isn't left with a
            // name lacking its value.
            p.Info->get(obj, value.get());
            writer.WritePropertyName(std::string_view(p.Info->name));
            WriteValue(p.Type, value.get(), writer, depth + 1);
        }
    }
    writer.WriteObjectEnd();
}

// Keeps the number of a boxed value in slot and makes it the value to write.
template <class P>
void Hold(P& slot, P value, const TypeInfo* plain, const TypeInfo*& type, const void*& obj) {
    // slot must outlive the write, since obj ends up pointing to it. Changing type to a plain one
    // also ends the unwrapping loop.
    slot = value;
    type = plain;
    obj = &slot;
}

// The steps run in a fixed order and the first that fits returns, so their order decides which
// rule a type gets. depth counts the containers and objects entered, not the pointers followed.
void WriteValue(const TypeInfo* type, const void* obj, JsonWriter& writer, int depth, bool exactType) {
    const Known& k = State().known;
    // Shared storage is enough: unwrapping ends with the first number, so at most one member is in
    // use.
    union {
        int32_t i32;
        int64_t i64;
        float f32;
        double f64;
        bool b;
    } boxed;  // the number of a boxed value
    // A pointer and a boxed value stand for what they hold.
    while (obj != nullptr && (type->kind == TypeKind::Pointer || type->kind == TypeKind::Boxed)) {
        if (type->kind == TypeKind::Pointer) {
            const TypeInfo* dynamic = type->element;
            // get receives the address of dynamic so that it can name the type of the object
            // behind the pointer. With exactType the declared element type is used instead, and
            // only the members described for that type are written.
            obj = type->pointer.get(obj, &dynamic);
            type = exactType ? type->element : dynamic;
            // Holds for one pointer only; pointers further in are written by what they point to.
            exactType = false;
            continue;
        }
        const Value& v = *static_cast<const Value*>(obj);
        switch (v.Kind()) {
            case ValueKind::Null:
                // A null obj ends the loop and is written as an empty text below.
                obj = nullptr;
                break;
            case ValueKind::Int32:
                Hold(boxed.i32, v.AsInt32(), k.int32, type, obj);
                break;
            case ValueKind::Int64:
                Hold(boxed.i64, v.AsInt64(), k.int64, type, obj);
                break;
            case ValueKind::Float:
                Hold(boxed.f32, v.AsFloat(), k.float32, type, obj);
                break;
            case ValueKind::Double:
                Hold(boxed.f64, v.AsDouble(), k.float64, type, obj);
                break;
            case ValueKind::Bool:
                Hold(boxed.b, v.AsBool(), k.boolean, type, obj);
                break;
            case ValueKind::Text:
                type = k.text;
                // Points into the boxed value without copying it, as the list and map cases do, so
                // the value must stay unchanged while it is written.
                obj = &v.AsText();
                break;
            case ValueKind::List:
                type = k.valueList;
                obj = &v.AsList();
                break;
            case ValueKind::Map:
                type = k.valueMap;
                obj = &v.AsMap();
                break;
            case ValueKind::Object: {
                const engine::Object* o = v.AsObject().Get();
                if (o == nullptr) {
                    obj = nullptr;  // a destroyed object
                    break;
                }
                // Looks the object up by its run-time type, so the description is that of the
                // derived class even though o is a pointer to the base.
                const TypeInfo* dynamic = engine::TypeRegistry::Global().Find(std::type_index(typeid(*o)));
                if (dynamic == nullptr)
                    throw std::logic_error("The type " + engine::detail::ReadableName(typeid(*o)) +
                                           " is not described in the type registry");
                type = dynamic;
                // Casting to void gives the start of the most derived object, which is the address
                // the description found above works from; o itself may point to a base part placed
                // elsewhere in it.
                obj = dynamic_cast<const void*>(o);
                break;
            }
        }
    }

    // Elements, entries and members each add one level, so an object graph that loops back on
    // itself ends in this exception instead of recursing without end. A value at exactly
    // max_nesting_depth is still written. The text written up to here stays in the writer.
    if (depth > JsonMapper::max_nesting_depth)
        throw JsonException("Max allowed object depth reached while trying to export from type " +
                            type->fullName);

    if (obj == nullptr) {
        // The cast picks the const char* overload. When reading, ReadCurrent and ReadPlain turn an
        // empty text back into an empty pointer, container or object.
        writer.Write(static_cast<const char*>(nullptr));  // written as ""
        return;
    }
    // Told apart by address before the switch on kind, so a JsonData writes its own tree and isn't
    // walked as a described type.
    if (type == k.jsonData) {
        static_cast<const JsonData*>(obj)->ToJson(writer);  // with the writer's validation off meanwhile
        return;
    }
    switch (type->kind) {
        case TypeKind::String:
            writer.Write(std::string_view(*static_cast<const std::string*>(obj)));
            return;
        case TypeKind::Primitive:
            // The five kinds below return before the exporter tables are consulted, so an exporter
            // registered for one of them isn't called; the other primitives go on to the tables.
            switch (type->primitive) {
                case PrimitiveKind::Double:
                    writer.Write(*static_cast<const double*>(obj));
                    return;
                case PrimitiveKind::Int32:
                    writer.Write(*static_cast<const int32_t*>(obj));
                    return;
                case PrimitiveKind::Bool:
                    writer.Write(*static_cast<const bool*>(obj));
                    return;
                case PrimitiveKind::Int64:
                    writer.Write(*static_cast<const int64_t*>(obj));
                    return;
                case PrimitiveKind::Float:
                    writer.Write(static_cast<double>(*static_cast<const float*>(obj)));
                    return;
                default:
                    break;  // through the exporters
            }
            break;
        case TypeKind::List:
        case TypeKind::Array: {
            writer.WriteArrayStart();
            // The size is read once, so the list must not change while its elements are being
            // written.
            const std::size_t n = type->list.size(obj);
            for (std::size_t i = 0; i < n; ++i)
                WriteValue(type->element, type->list.at(obj, i), writer, depth + 1);
            writer.WriteArrayEnd();
            return;
        }
        case TypeKind::Dictionary: {
            writer.WriteObjectStart();
            EntryWriter entries{type->key, type->element, &writer, depth + 1};
            // entries lives on this stack frame, so the callback may only run during the forEach
            // call. Members are written in the order forEach visits them.
            type->dictionary.forEach(obj, &entries, [](void* context, const void* key, const void* value) {
                auto& e = *static_cast<EntryWriter*>(context);
                e.writer->WritePropertyName(KeyText(*e.keyType, key));
                WriteValue(e.valueType, value, *e.writer, e.depth);
            });
            writer.WriteObjectEnd();
            return;
        }
        default:
            break;
    }
    // A conversion outranks the exporters: a protected value is written as its plain value even
    // when an exporter is registered for its type.
    if (type->conversionTo) {
        WritePlain(type->conversionTo, obj, writer);
        return;
    }

    MapperState& s = State();
    // Custom exporters come before the base ones and can replace them. The test for empty spares a
    // hash lookup when none is registered.
    if (!s.custom_exporters_table.empty()) {
        const auto it = s.custom_exporters_table.find(type);
        if (it != s.custom_exporters_table.end()) {
            it->second(obj, writer);
            return;
        }
    }
    if (const auto it = s.base_exporters_table.find(type); it != s.base_exporters_table.end()) {
        it->second(obj, writer);
        return;
    }

    // Reached only if no exporter took the enum, so a registered one can write it in another form.
    if (type->kind == TypeKind::Enum) {
        const uint64_t bits = type->enumeration.get(obj);
        if (type->primitive == PrimitiveKind::Int64 || type->primitive == PrimitiveKind::UInt64 ||
            type->primitive == PrimitiveKind::UInt32) {
            // 64-bit enums are written as their unsigned bits: -1 becomes 18446744073709551615,
            // which SetEnum takes back bit for bit. uint32_t enums come here too, since their
            // upper half doesn't fit an int32_t.
            writer.Write(bits);
        } else {
            writer.Write(static_cast<int32_t>(bits));
        }
        return;
    }
    // Whatever is left counts as an object; a type that isn't described is refused there.
    WriteObject(*type, obj, writer, depth);
}

// --------------------------------------------------------------------------------- reading

void ReadCurrent(const TypeInfo* type, JsonReader& reader, void* target);

// The current plain token's value as text and the name of its type.
std::pair<std::string, std::string_view> DescribeToken(const JsonReader& reader) {
    const JsonReader::TokenValue& v = reader.Value();
    if (const auto* p = std::get_if<int32_t>(&v)) return {std::to_string(*p), "System.Int32"};
    if (const auto* p = std::get_if<int64_t>(&v)) return {std::to_string(*p), "System.Int64"};
    if (const auto* p = std::get_if<uint64_t>(&v)) return {std::to_string(*p), "System.UInt64"};
    if (const auto* p = std::get_if<double>(&v)) return {text::FormatGeneral(*p), "System.Double"};
    if (const auto* p = std::get_if<bool>(&v)) return {*p ? "True" : "False", "System.Boolean"};
    if (const auto* p = std::get_if<std::string>(&v)) return {*p, "System.String"};
    // A token without a value gives two empty texts rather than an exception.
    return {};
}

[[noreturn]] void CantAssign(const JsonReader& reader, const std::string& target) {
    // Has to run before the token's text is moved out, or the message couldn't quote it.
    const auto [value, typeName] = DescribeToken(reader);
    throw JsonException("Can't assign value '" + value + "' (type " + std::string(typeName) + ") to type " +
                        target);
}

void Reset(const TypeInfo& type, void* target) {
    // Null here means the type can't be made empty. Both a JSON null and the start of an object
    // come through this function, so such a type can be read from neither.
    if (type.value.reset == nullptr)
        throw std::logic_error("The type " + type.fullName + " has no parameterless constructor");
    type.value.reset(target);
}

// The type of the current plain token's value, and the value.
std::pair<const TypeInfo*, void*> TokenValueOf(JsonReader& reader) {
    const Known& k = State().known;
    // The returned pointer leads into the reader's current token. It is good until the next
    // Read(), and ReadPlain may move the text out through it.
    JsonReader::TokenValue& v = reader.Value();
    if (auto* p = std::get_if<int32_t>(&v)) return {k.int32, p};
    if (auto* p = std::get_if<int64_t>(&v)) return {k.int64, p};
    if (auto* p = std::get_if<uint64_t>(&v)) return {k.uint64, p};
    if (auto* p = std::get_if<double>(&v)) return {k.float64, p};
    if (auto* p = std::get_if<bool>(&v)) return {k.boolean, p};
    // std::get throws std::bad_variant_access for a token without a value, so callers must be on a
    // plain one.
    return {k.text, &std::get<std::string>(v)};
}

// The target's implicit conversion that takes a value of type `from`: one declared for it
// exactly, else through widening (int to long, float or double; long to float or double), else
// a fraction narrowed to a float with a range check.
ConvOp FindConvOp(const TypeInfo& target, const TypeInfo* from) {
    const Known& k = State().known;
    // Plain types in order of preference, best first. bool, text and uint64_t values have no
    // widening and need an exact match.
    std::vector<const TypeInfo*> order{from};
    if (from == k.int32) order.insert(order.end(), {k.int64, k.float32, k.float64});
    if (from == k.int64) order.insert(order.end(), {k.float32, k.float64});
    if (from == k.float64) order.push_back(k.float32);
    // The outer loop runs over the preference, so it beats the order of declaration: for an int, a
    // type that converts from double and int64_t, declared in that order, gets int64_t.
    for (const TypeInfo* plain : order)
        for (const Conversion& c : target.conversionsFrom)
            if (c.plain == plain) return ConvOp{&c, from};
    return ConvOp{};
}

// Turns the JSON value (of type from) into the conversion's plain type and converts.
void ApplyConvOp(const ConvOp& op, void* value, void* target) {
    // The branches rely on the pairs FindConvOp can return and cast without checking. A widening
    // added there needs its branch here too, or the value would be read as the wrong type.
    const Known& k = State().known;
    const TypeInfo* plain = op.conversion->plain;
    if (plain == op.from) {
        op.conversion->convert(value, target);
    } else if (plain == k.int64) {  // from an int
        // Among the JSON types only an int widens to int64_t, so the source is known to be an
        // int32_t.
        const int64_t v = *static_cast<const int32_t*>(value);
        op.conversion->convert(&v, target);
    } else if (plain == k.float32) {
        float f = 0;
        if (op.from == k.float64) {
            // at() finds its entry because the constructor puts this importer in the base table
            // and nothing removes it. A value such as 1e39 throws there.
            State().base_importers_table.at({k.float64, k.float32})(value, &f);  // range-checked
        } else if (op.from == k.int64) {
            // A long may lose low digits here, but its range lies well inside that of a float, so
            // no check is needed.
            f = static_cast<float>(*static_cast<const int64_t*>(value));
        } else {
            f = static_cast<float>(*static_cast<const int32_t*>(value));
        }
        op.conversion->convert(&f, target);
    } else {  // a double from an int or a long
        const double d = op.from == k.int64 ? static_cast<double>(*static_cast<const int64_t*>(value))
                                            : static_cast<double>(*static_cast<const int32_t*>(value));
        op.conversion->convert(&d, target);
    }
}

// An enum from an integer: the value must fit the underlying integer; a 64-bit one takes the
// bits of either sign, since the mapper writes such enums as unsigned 64-bit integers.
bool SetEnum(const TypeInfo& type, JsonReader& reader, void* target) {
    // Returns false only for a token that isn't an integer, which leaves ReadPlain free to try its
    // later steps; an integer that doesn't fit throws.
    const JsonReader::TokenValue& v = reader.Value();
    int64_t s = 0;
    uint64_t u = 0;
    bool isUnsigned = false;
    if (const auto* p = std::get_if<int32_t>(&v)) {
        s = *p;
    } else if (const auto* p = std::get_if<int64_t>(&v)) {
        s = *p;
    } else if (const auto* p = std::get_if<uint64_t>(&v)) {
        u = *p;
        isUnsigned = true;
    } else {
        return false;
    }
    // The argument only names the type to test. Values are compared, not bits, so 200 fits a
    // uint8_t enum but not an int8_t one, and -1 fits neither uint8_t, uint16_t nor uint32_t.
    const auto fits = [&](auto sample) {
        using U = decltype(sample);
        return isUnsigned ? std::in_range<U>(u) : std::in_range<U>(s);
    };
    bool ok = false;
    switch (type.primitive) {
        case PrimitiveKind::SByte:
            ok = fits(int8_t{});
            break;
        case PrimitiveKind::Byte:
            ok = fits(uint8_t{});
            break;
        case PrimitiveKind::Int16:
            ok = fits(int16_t{});
            break;
        case PrimitiveKind::UInt16:
            ok = fits(uint16_t{});
            break;
        case PrimitiveKind::Int32:
            ok = fits(int32_t{});
            break;
        case PrimitiveKind::UInt32:
            ok = fits(uint32_t{});
            break;
        case PrimitiveKind::Int64:
        case PrimitiveKind::UInt64:
            ok = true;
            break;
        default:
            break;
    }
    if (!ok) CantAssign(reader, type.fullName);
    // A negative s is passed as its two's complement bits, so -1 becomes all ones.
    type.enumeration.set(target, isUnsigned ? u : static_cast<uint64_t>(s));
    return true;
}

// Tries the ways to bring a scalar token into the target, and the first that fits wins: same type,
// custom importer, base importer, enum, implicit conversion, then an empty text for a container or
// object. If none fits, a JsonException names the value and both types.
void ReadPlain(const TypeInfo& type, JsonReader& reader, void* target) {
    MapperState& s = State();
    const auto [valueType, value] = TokenValueOf(reader);
    // An exact match comes before the custom importers, so an importer from a type to itself is
    // never called.
    if (&type == valueType) {
        if (valueType == s.known.text) {
            *static_cast<std::string*>(target) = std::move(*static_cast<std::string*>(value));
        } else {
            valueType->value.copy(target, value);
        }
        return;
    }
    // Custom importers come before base ones for the same pair, so one registered from int32_t to
    // uint8_t also takes over the range check.
    if (!s.custom_importers_table.empty()) {
        const auto it = s.custom_importers_table.find({valueType, &type});
        if (it != s.custom_importers_table.end()) {
            it->second(value, target);
            return;
        }
    }
    if (const auto it = s.base_importers_table.find({valueType, &type}); it != s.base_importers_table.end()) {
        it->second(value, target);
        return;
    }
    // SetEnum stores the value as part of the test. For a text or a fraction it returns false and
    // the search goes on.
    if (type.kind == TypeKind::Enum && SetEnum(type, reader, target)) return;
    if (!type.conversionsFrom.empty()) {
        // The search runs when a pair is first met; its result is kept, even when no conversion
        // fits.
        const ConvOp& op = s.conv_ops.Get({&type, valueType}, [&] { return FindConvOp(type, valueType); });
        if (op.conversion != nullptr) {
            ApplyConvOp(op, value, target);
            return;
        }
    }
    // "" stands for a missing array, dictionary or object (the mapper writes one so).
    if (valueType == s.known.text && static_cast<const std::string*>(value)->empty() &&
        (type.kind == TypeKind::List || type.kind == TypeKind::Array || type.kind == TypeKind::Dictionary ||
         type.kind == TypeKind::Class || type.kind == TypeKind::Struct)) {
        Reset(type, target);
        return;
    }
    CantAssign(reader, type.fullName);
}

// Advances past the value whose first token comes next: what reading it into a do-nothing
// wrapper does.
void SkipValue(JsonReader& reader) {
    // Counts open brackets. For {"a":[1]} depth goes 1, 1, 2, 2, 1, 0 over the six tokens, name
    // included, and the loop stops on the closing brace; a scalar leaves it at 0 after one token.
    int depth = 0;
    do {
        // The end of the input counts as the end of the value here, without an exception.
        if (!reader.Read()) return;
        switch (reader.Token()) {
            case JsonToken::ArrayStart:
            case JsonToken::ObjectStart:
                ++depth;
                break;
            case JsonToken::ArrayEnd:
            case JsonToken::ObjectEnd:
                --depth;
                break;
            default:
                break;
        }
    } while (depth > 0);
}

// Reads the next token, which must exist (inside an array or object the reader fails on a
// truncated text itself).
void Next(JsonReader& reader) {
    if (!reader.Read()) throw JsonException("Input ended inside a JSON text");
}

// Starts with the reader on the opening bracket and returns with it on the matching closing one.
void ReadArray(const TypeInfo& type, JsonReader& reader, void* target) {
    const ArrayMetadata& md = JsonMapper::GetArrayMetadata(type);
    if (!md.IsArray && !md.IsList) throw JsonException("Type " + type.fullName + " can't act as an array");
    // Without append no empty element can be made for the loop below to fill.
    if (type.list.append == nullptr)
        throw std::logic_error("The element type " + md.ElementType->fullName +
                               " has no parameterless constructor");
    // What the target held is dropped, so the list is replaced and not extended.
    type.list.clear(target);
    for (;;) {
        Next(reader);
        // Checked before append; otherwise the closing bracket would add one empty element, and
        // ReadCurrent would refuse the token.
        if (reader.Token() == JsonToken::ArrayEnd) break;
        // append returns the address of the new element. It is filled before the next append, so
        // no address is kept while the list grows.
        ReadCurrent(md.ElementType, reader, type.list.append(target));
    }
}

// Fills a described class or a dictionary from the members up to the closing brace. In a class the
// names select existing members; in a dictionary each name becomes a key.
void ReadObject(const TypeInfo& type, JsonReader& reader, void* target) {
    const MapperState& s = State();
    const bool isClass = type.kind == TypeKind::Class || type.kind == TypeKind::Struct;
    if (isClass) CheckDescribed(type);
    const ObjectMetadata& md = JsonMapper::GetObjectMetadata(type);
    if (!md.IsDictionary && !isClass)
        throw JsonException("Type " + type.fullName + " can't act as an object");
    // Members missing from the JSON end up with their defaults and not with what the target held
    // before.
    Reset(type, target);
    for (;;) {
        Next(reader);
        if (reader.Token() == JsonToken::ObjectEnd) break;
        // Inside an object the current token is now a member's name. It is moved out because the
        // next Read() replaces the token.
        std::string name = std::move(std::get<std::string>(reader.Value()));

        if (!md.IsDictionary) {
            const auto it = md.Properties.find(name);
            if (it == md.Properties.end()) {
                if (!reader.SkipNonMembers)
                    throw JsonException("The type " + type.fullName + " doesn't have the property '" + name +
                                        "'");
                // Fetches the value's first token itself, so it has to come before the Next()
                // below and not after it.
                SkipValue(reader);
                continue;
            }
            const PropertyMetadata& p = it->second;
            Next(reader);
            if (p.IsField) {
                // Filled in place, so if a name comes twice the later value overwrites the earlier
                // one.
                ReadCurrent(p.Type, reader, p.Info->address(target));
            } else {
                // A property reads into a value of its type; one without a setter drops it.
                if (!p.Type->factory)
                    throw std::logic_error("The property type " + p.Type->fullName + " can't be made");
                const std::shared_ptr<void> value = p.Type->factory();
                // Read even when there is no setter: the reader has to get past the value, and one
                // that doesn't fit still throws.
                ReadCurrent(p.Type, reader, value.get());
                if (p.Info->set) p.Info->set(target, value.get());
            }
            continue;
        }

        // A dictionary takes every member as an entry, whatever its name.
        const TypeInfo* keyType = type.key;
        void* slot = nullptr;
        // Keys can be a text, a 32-bit integer or an Eint, which is fewer kinds than KeyText
        // writes.
        if (keyType == s.known.text) {
            slot = type.dictionary.add(target, &name);
        } else if (keyType == s.known.int32) {
            // Different names can give one key: "7" and "007" both give 7, and the second then
            // counts as a duplicate.
            const int32_t key = ParseInt32(name);
            slot = type.dictionary.add(target, &key);
        } else if (keyType == s.known.eint) {
            const Eint key(ParseInt32(name));
            slot = type.dictionary.add(target, &key);
        } else {
            throw JsonException("Can't assign value '" + name + "' (type System.String) to type " +
                                keyType->fullName);
        }
        // add returns null for a key already present. A typed dictionary refuses the repetition,
        // whereas the dynamic readers below replace the earlier value.
        if (slot == nullptr)
            throw std::invalid_argument("An item with the same key has already been added. Key: " + name);
        Next(reader);
        ReadCurrent(md.ElementType, reader, slot);
    }
}

// A dynamic value of the current token.
Value ReadBoxed(JsonReader& reader) {
    // The reader starts on the first token of the value and ends on its last; nested values are
    // read by recursion under the same rule.
    switch (reader.Token()) {
        case JsonToken::ArrayStart: {
            engine::ValueList list;
            for (;;) {
                Next(reader);
                if (reader.Token() == JsonToken::ArrayEnd) break;
                list.push_back(ReadBoxed(reader));
            }
            return Value(std::move(list));
        }
        case JsonToken::ObjectStart: {
            engine::ValueMap map;
            for (;;) {
                Next(reader);
                if (reader.Token() == JsonToken::ObjectEnd) break;
                std::string name = std::move(std::get<std::string>(reader.Value()));
                Next(reader);
                map.Set(std::move(name), ReadBoxed(reader));  // a repeated name replaces in place
            }
            return Value(std::move(map));
        }
        case JsonToken::Int:
            return Value(std::get<int32_t>(reader.Value()));
        case JsonToken::Long:
            // A Long token holds an int64_t or, above that range, a uint64_t. The boxed result is
            // signed, so 18446744073709551615 throws instead of turning negative.
            if (std::holds_alternative<uint64_t>(reader.Value())) CantAssign(reader, "System.Object");
            return Value(std::get<int64_t>(reader.Value()));
        case JsonToken::Double:
            return Value(std::get<double>(reader.Value()));
        case JsonToken::Boolean:
            return Value(std::get<bool>(reader.Value()));
        case JsonToken::String:
            return Value(std::move(std::get<std::string>(reader.Value())));
        default:
            return Value();
    }
}

// A JsonData of the current token.
JsonData ReadJsonData(JsonReader& reader) {
    // Serves targets of type JsonData inside typed objects; the untyped ToObject overloads go
    // through JsonData::Read instead.
    switch (reader.Token()) {
        case JsonToken::ArrayStart: {
            JsonData data;
            // Fixes the kind up front so that [] gives an empty array; with no Add to follow, the
            // value would stay None. The object branch does the same for {}.
            data.SetJsonType(JsonType::Array);
            for (;;) {
                Next(reader);
                if (reader.Token() == JsonToken::ArrayEnd) break;
                data.Add(ReadJsonData(reader));
            }
            return data;
        }
        case JsonToken::ObjectStart: {
            JsonData data;
            data.SetJsonType(JsonType::Object);
            for (;;) {
                Next(reader);
                if (reader.Token() == JsonToken::ObjectEnd) break;
                std::string name = std::move(std::get<std::string>(reader.Value()));
                Next(reader);
                // The right side is evaluated first, so the nested value is complete before the
                // member is looked up or added.
                data[name] = ReadJsonData(reader);  // a repeated name replaces in place
            }
            return data;
        }
        case JsonToken::Int:
            return JsonData(std::get<int32_t>(reader.Value()));
        case JsonToken::Long:
            if (const auto* u = std::get_if<uint64_t>(&reader.Value()))
                throw JsonException("Number out of range '" + std::to_string(*u) + "' for JsonData");
            return JsonData(std::get<int64_t>(reader.Value()));
        case JsonToken::Double:
            return JsonData(std::get<double>(reader.Value()));
        case JsonToken::Boolean:
            return JsonData(std::get<bool>(reader.Value()));
        case JsonToken::String:
            return JsonData(std::move(std::get<std::string>(reader.Value())));
        default:
            return JsonData();
    }
}

// Reads the value whose first token is current into target, which must be a live object of the
// given type. The target's own nature is tested from the outside in: null token, pointer, boxed
// value, JsonData, and only then the kind of token.
void ReadCurrent(const TypeInfo* type, JsonReader& reader, void* target) {
    const JsonToken token = reader.Token();
    if (token == JsonToken::Null) {
        Reset(*type, target);  // empty, or the value type's default
        return;
    }
    if (type->kind == TypeKind::Pointer) {
        // WriteValue writes a null pointer as "", so "" gives an empty pointer here, even for a
        // pointer to text.
        if (token == JsonToken::String && std::get<std::string>(reader.Value()).empty()) {
            Reset(*type, target);
            return;
        }
        // make supplies the object to fill, and the same token is then read as the element type;
        // the reader has not moved on.
        ReadCurrent(type->element, reader, type->pointer.make(target));
        return;
    }
    if (type->kind == TypeKind::Boxed) {
        *static_cast<Value*>(target) = ReadBoxed(reader);
        return;
    }
    if (type == State().known.jsonData) {
        *static_cast<JsonData*>(target) = ReadJsonData(reader);
        return;
    }
    switch (token) {
        case JsonToken::ArrayStart:
            ReadArray(*type, reader, target);
            return;
        case JsonToken::ObjectStart:
            ReadObject(*type, reader, target);
            return;
        case JsonToken::Int:
        case JsonToken::Long:
        case JsonToken::Double:
        case JsonToken::String:
        case JsonToken::Boolean:
            ReadPlain(*type, reader, target);
            return;
        // A member name or a closing bracket, neither of which can start a value.
        default:
            throw JsonException("Unexpected token " + std::to_string(static_cast<int>(token)) +
                                " in a value");
    }
}

// A dynamic value of the factory for the next token (null for null and for an array's end).
std::unique_ptr<IJsonWrapper> ReadWrapper(const WrapperFactory& factory, JsonReader& reader) {
    // Fetches its own token, unlike the readers above, so callers must not call Next() first.
    if (!reader.Read()) return nullptr;
    std::unique_ptr<IJsonWrapper> instance;
    switch (reader.Token()) {
        // Both give null; the array loop below tells them apart by the token the reader is left
        // on.
        case JsonToken::ArrayEnd:
        case JsonToken::Null:
            return nullptr;
        case JsonToken::String:
            instance = factory();
            instance->SetString(std::move(std::get<std::string>(reader.Value())));
            return instance;
        case JsonToken::Double:
            instance = factory();
            instance->SetDouble(std::get<double>(reader.Value()));
            return instance;
        case JsonToken::Int:
            instance = factory();
            instance->SetInt(std::get<int32_t>(reader.Value()));
            return instance;
        case JsonToken::Long:
            if (std::holds_alternative<uint64_t>(reader.Value())) CantAssign(reader, "IJsonWrapper");
            instance = factory();
            instance->SetLong(std::get<int64_t>(reader.Value()));
            return instance;
        case JsonToken::Boolean:
            instance = factory();
            instance->SetBoolean(std::get<bool>(reader.Value()));
            return instance;
        case JsonToken::ArrayStart:
            instance = factory();
            instance->SetJsonType(JsonType::Array);
            for (;;) {
                std::unique_ptr<IJsonWrapper> item = ReadWrapper(factory, reader);
                // Both tests are needed. In [null, [1]] the null leaves the token Null and is
                // added; the inner array leaves ArrayEnd but isn't null, so it is added too; the
                // real end gives null together with ArrayEnd.
                if (item == nullptr && reader.Token() == JsonToken::ArrayEnd) break;
                instance->Add(std::move(item));  // a null element stays a missing element
            }
            return instance;
        case JsonToken::ObjectStart:
            instance = factory();
            instance->SetJsonType(JsonType::Object);
            for (;;) {
                Next(reader);
                if (reader.Token() == JsonToken::ObjectEnd) break;
                std::string name = std::move(std::get<std::string>(reader.Value()));
                // name was taken out of the token beforehand, so it doesn't matter which argument
                // is evaluated first.
                instance->SetMember(std::move(name), ReadWrapper(factory, reader));
            }
            return instance;
        default:
            return nullptr;
    }
}

}  // namespace

// ------------------------------------------------------------------------------------ writing

std::string JsonMapper::ToJson(const TypeInfo& type, const void* obj) {
    MapperState& s = State();
    // One writer serves the string-returning calls, so the lock is held until the text has been
    // taken out.
    std::lock_guard lock(s.static_writer_lock);
    // Also clears what an earlier write left behind when it threw halfway.
    s.static_writer.Reset();
    WriteValue(&type, obj, s.static_writer, 0);
    return s.static_writer.ToString();
}

void JsonMapper::ToJson(const TypeInfo& type, const void* obj, JsonWriter& writer) {
    State();
    // Takes no lock: the writer belongs to the caller, who must keep other threads off it
    // meanwhile.
    WriteValue(&type, obj, writer, 0);
}

std::string JsonMapper::ToJsonWithType(const TypeInfo& type, const void* obj) {
    MapperState& s = State();
    std::lock_guard lock(s.static_writer_lock);
    s.static_writer.Reset();
    // Gives a different text from ToJson only when type is a pointer, the one place where
    // WriteValue looks at the flag.
    WriteValue(&type, obj, s.static_writer, 0, /*exactType=*/true);
    return s.static_writer.ToString();
}

void JsonMapper::WrapperToJson(const IJsonWrapper& wrapper, JsonWriter& writer) {
    // Validation is off while the wrapper writes and goes back to the caller's setting on both
    // ways out, return and exception.
    const bool validate = writer.Validate;
    writer.Validate = false;
    try {
        wrapper.ToJson(writer);
    } catch (...) {
        writer.Validate = validate;
        throw;
    }
    writer.Validate = validate;
}

std::string JsonMapper::WrapperToJson(const IJsonWrapper& wrapper) {
    MapperState& s = State();
    std::lock_guard lock(s.static_writer_lock);
    s.static_writer.Reset();
    // The overload with a writer takes no lock itself, so it can be called while this one is held.
    WrapperToJson(wrapper, s.static_writer);
    return s.static_writer.ToString();
}

// ------------------------------------------------------------------------------------ reading

JsonData JsonMapper::ToObject(std::string json) {
    JsonReader reader(std::move(json));
    // Untyped values are read by JsonData itself, without the importer tables or the metadata
    // caches.
    return JsonData::Read(reader);
}

JsonData JsonMapper::ToObject(std::istream& stream) {
    JsonReader reader(stream);
    return JsonData::Read(reader);
}

JsonData JsonMapper::ToObject(JsonReader& reader) { return JsonData::Read(reader); }

void JsonMapper::ToObject(const TypeInfo& type, JsonReader& reader, void* target) {
    State();
    if (!reader.Read()) return;  // an exhausted input leaves the target as it is
    // Stops after one value; whatever follows it stays in the reader.
    ReadCurrent(&type, reader, target);
}

std::unique_ptr<IJsonWrapper> JsonMapper::ToWrapper(const WrapperFactory& factory, JsonReader& reader) {
    // Null can mean a JSON null, an exhausted input or a closing bracket.
    return ReadWrapper(factory, reader);
}

std::unique_ptr<IJsonWrapper> JsonMapper::ToWrapper(const WrapperFactory& factory, std::string json) {
    JsonReader reader(std::move(json));
    return ReadWrapper(factory, reader);
}

// -------------------------------------------------------------------- exporters and importers

void JsonMapper::RegisterExporter(const TypeInfo& type, ExporterFunc exporter) {
    // A second registration for the same type replaces the first. WriteValue looks here only after
    // the kinds it writes itself, such as texts, lists, dictionaries and protected values.
    State().custom_exporters_table[&type] = std::move(exporter);
}

void JsonMapper::RegisterImporter(const TypeInfo& json_type, const TypeInfo& value_type,
                                  ImporterFunc importer) {
    // The key is JSON type, then target type, as ReadPlain looks it up. json_type has to be one of
    // the types TokenValueOf reports, or the importer is never found.
    State().custom_importers_table[{&json_type, &value_type}] = std::move(importer);
}

// The base table stays, so the types fall back to their built-in form.
void JsonMapper::UnregisterExporters() { State().custom_exporters_table.clear(); }

void JsonMapper::UnregisterImporters() { State().custom_importers_table.clear(); }

// ------------------------------------------------------------------------------------- caches

const ArrayMetadata& JsonMapper::GetArrayMetadata(const TypeInfo& type) {
    // Capturing type by reference is enough, because Get calls the lambda before it returns and
    // doesn't keep it.
    return State().array_metadata.Get(&type, [&type] {
        ArrayMetadata md;
        md.IsArray = type.kind == TypeKind::Array;
        md.IsList = type.kind == TypeKind::List;
        // For other kinds ElementType keeps its default, so ReadArray tests the flags before it
        // uses the element type.
        if (md.IsArray || md.IsList) md.ElementType = type.element;
        return md;
    });
}

const ObjectMetadata& JsonMapper::GetObjectMetadata(const TypeInfo& type) {
    return State().object_metadata.Get(&type, [&type] {
        ObjectMetadata md;
        md.IsDictionary = type.kind == TypeKind::Dictionary;
        // ReadObject uses ElementType only for dictionaries; other types get JsonData here.
        md.ElementType = md.IsDictionary ? type.element : State().known.jsonData;
        // The first of two members with the same name wins. Properties come first in the list, so
        // a property hides a field of the same name when reading.
        for (const PropertyMetadata& p : MakeTypeProperties(type)) md.Properties.try_emplace(p.Info->name, p);
        return md;
    });
}

const std::vector<PropertyMetadata>& JsonMapper::GetTypeProperties(const TypeInfo& type) {
    // The list is kept after the first call, so members added to the type later aren't seen.
    return State().type_properties.Get(&type, [&type] { return MakeTypeProperties(type); });
}
