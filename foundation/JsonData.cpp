#include "foundation/JsonData.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <new>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <variant>

#include "foundation/JsonException.h"
#include "foundation/JsonReader.h"
#include "foundation/JsonWriter.h"
#include "platform/core/NameIndex.h"
#include "platform/core/NumberFormat.h"

// ---- Storage. Every element points at the array or object holding it, so that a change
// deep inside a tree drops the cached text of each container above it; moving a container
// re-points its own elements (vectors move their buffers, so elements seldom move).

struct JsonData::ObjectExtras {
    // Positions by name, built once the object is larger than a linear scan is worth, and
    // dropped when positions shift (rebuilt by the next lookup).
    engine::NameIndex index;
    std::unique_ptr<std::string> json;  // text of the last ToJson(), dropped on any change
};

JsonData::ObjectValue::ObjectValue() = default;
JsonData::ObjectValue::ObjectValue(ObjectValue&&) noexcept = default;
JsonData::ObjectValue::~ObjectValue() = default;

namespace {

auto NamesOf(const std::vector<JsonData::Member>& members) {
    return [&members](size_t i) -> const std::string& { return members[i].first; };
}

}  // namespace

int JsonData::ObjectValue::Find(std::string_view name) const {
    if (object_list.size() > engine::NameIndex::kLinearLimit) {
        if (!extras) extras = std::make_unique<ObjectExtras>();
        if (!extras->index.Built()) extras->index.Rebuild(object_list.size(), NamesOf(object_list));
    }
    const size_t found = extras ? extras->index.Find(name, object_list.size(), NamesOf(object_list))
                                : engine::NameIndex().Find(name, object_list.size(), NamesOf(object_list));
    return found == engine::NameIndex::npos ? -1 : static_cast<int>(found);
}

template <class... Args>
void JsonData::ObjectValue::Append(JsonData* owner, std::string&& name, Args&&... args) {
    const Member* oldData = object_list.data();
    object_list.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::move(name)),
                             std::forward_as_tuple(std::forward<Args>(args)...));
    if (object_list.data() == oldData) {
        object_list.back().second.parent_ = owner;
    } else {
        owner->Adopt();
    }
    if (extras && extras->index.Built()) extras->index.Appended(object_list.size(), NamesOf(object_list));
}

void JsonData::ObjectValue::PositionsChanged() {
    if (extras) extras->index.Clear();
}

void JsonData::ObjectValue::DropText() const noexcept {
    if (extras) extras->json.reset();
}

void JsonData::Adopt(size_t from) {
    if (type == JsonType::Array) {
        std::vector<JsonData>& items = inst_array.items;
        for (size_t i = from; i < items.size(); ++i) items[i].parent_ = this;
    } else if (type == JsonType::Object) {
        std::vector<Member>& members = inst_object.object_list;
        for (size_t i = from; i < members.size(); ++i) members[i].second.parent_ = this;
    }
}

namespace {

[[noreturn]] void NotADictionary() { throw std::logic_error("Instance of JsonData is not a dictionary"); }
[[noreturn]] void NotAList() { throw std::logic_error("Instance of JsonData is not a list"); }
[[noreturn]] void NotInitialized() {
    throw std::logic_error("The JsonData instance has to be initialized first");
}
[[noreturn]] void OutOfRange() { throw std::out_of_range("Index was out of range"); }
[[noreturn]] void DuplicateKey() {
    throw std::invalid_argument("An item with the same key has already been added");
}

const std::vector<JsonData>& EmptyList() {
    static const std::vector<JsonData> empty;
    return empty;
}

const std::vector<JsonData::Member>& EmptyMembers() {
    static const std::vector<JsonData::Member> empty;
    return empty;
}

// Restores a writer's validation setting however the write ends.
class ValidationOff {
  public:
    explicit ValidationOff(JsonWriter& writer) : writer_(writer), saved_(writer.Validate) {
        writer.Validate = false;
    }
    ~ValidationOff() { writer_.Validate = saved_; }
    ValidationOff(const ValidationOff&) = delete;
    ValidationOff& operator=(const ValidationOff&) = delete;

  private:
    JsonWriter& writer_;
    bool saved_;
};

}  // namespace

// ---- Construction and kind.

JsonData::JsonData() noexcept : inst_long(0) {}
JsonData::JsonData(bool boolean) : type(JsonType::Boolean), inst_boolean(boolean) {}
JsonData::JsonData(double number) : type(JsonType::Double), inst_double(number) {}
JsonData::JsonData(int32_t number) : type(JsonType::Int), inst_int(number) {}
JsonData::JsonData(int64_t number) : type(JsonType::Long), inst_long(number) {}
JsonData::JsonData(const std::string& str) : type(JsonType::String), inst_string(str) {}
JsonData::JsonData(std::string&& str) : type(JsonType::String), inst_string(std::move(str)) {}
JsonData::JsonData(std::string_view str) : type(JsonType::String), inst_string(str) {}
JsonData::JsonData(const char* str) : type(JsonType::String), inst_string(str != nullptr ? str : "") {}

JsonData::JsonData(const JsonData& other) : inst_long(0) { CopyValue(other); }

JsonData::JsonData(JsonData&& other) noexcept : inst_long(0) {
    MoveValue(*this, other);
    other.Touch();
}

JsonData& JsonData::operator=(const JsonData& other) {
    JsonData copy(other);
    DestroyValue();
    MoveValue(*this, copy);
    Touch();
    return *this;
}

JsonData& JsonData::operator=(JsonData&& other) {
    if (&other == this) return *this;
    // Take other's value out first: other may live inside the value replaced here. A value
    // moved into its own descendant would come to contain itself: it is copied instead, and
    // other is left as it is (clearing it would destroy this value).
    JsonData held = IsInside(other) ? JsonData(other) : JsonData(std::move(other));
    DestroyValue();
    MoveValue(*this, held);
    Touch();
    return *this;
}

void JsonData::DestroyHeld() noexcept {
    switch (type) {
        case JsonType::String:
            inst_string.~basic_string();
            break;
        case JsonType::Array:
            inst_array.~ArrayValue();
            break;
        case JsonType::Object:
            inst_object.~ObjectValue();
            break;
        default:
            break;
    }
    type = JsonType::None;
    inst_long = 0;
}

// this holds no value. The elements are copied before anything is set, so a failed copy
// leaves this None.
void JsonData::CopyValue(const JsonData& other) {
    switch (other.type) {
        case JsonType::String:
            new (&inst_string) std::string(other.inst_string);
            break;
        case JsonType::Array: {
            std::vector<JsonData> items = other.inst_array.items;
            new (&inst_array) ArrayValue{std::move(items), nullptr};
            break;
        }
        case JsonType::Object: {
            std::vector<Member> members = other.inst_object.object_list;
            new (&inst_object) ObjectValue();
            inst_object.object_list = std::move(members);
            break;
        }
        case JsonType::Boolean:
            inst_boolean = other.inst_boolean;
            break;
        case JsonType::Double:
            inst_double = other.inst_double;
            break;
        case JsonType::Int:
            inst_int = other.inst_int;
            break;
        case JsonType::Long:
            inst_long = other.inst_long;
            break;
        case JsonType::None:
            break;
    }
    type = other.type;
    Adopt();
}

// Moves from's value into to (which holds none) and leaves from None, without pointing the
// elements at to. The containers above from are not told; callers do that.
inline void JsonData::Relocate(JsonData& to, JsonData& from) noexcept {
    switch (from.type) {
        case JsonType::String:
            new (&to.inst_string) std::string(std::move(from.inst_string));
            from.inst_string.~basic_string();
            break;
        case JsonType::Array:
            new (&to.inst_array) ArrayValue(std::move(from.inst_array));
            from.inst_array.~ArrayValue();
            break;
        case JsonType::Object:
            new (&to.inst_object) ObjectValue(std::move(from.inst_object));
            from.inst_object.~ObjectValue();
            break;
        case JsonType::Boolean:
            to.inst_boolean = from.inst_boolean;
            break;
        case JsonType::Double:
            to.inst_double = from.inst_double;
            break;
        case JsonType::Int:
            to.inst_int = from.inst_int;
            break;
        case JsonType::Long:
            to.inst_long = from.inst_long;
            break;
        case JsonType::None:
            break;
    }
    to.type = from.type;
    from.type = JsonType::None;
    from.inst_long = 0;
}

// Relocate, with the elements pointed at to.
void JsonData::MoveValue(JsonData& to, JsonData& from) noexcept {
    Relocate(to, from);
    to.Adopt();
}

bool JsonData::IsInside(const JsonData& other) const {
    for (const JsonData* p = parent_; p != nullptr; p = p->parent_) {
        if (p == &other) return true;
    }
    return false;
}

void JsonData::Touch() noexcept {
    for (JsonData* p = this; p != nullptr; p = p->parent_) {
        if (p->type == JsonType::Array) {
            p->inst_array.json.reset();
        } else if (p->type == JsonType::Object) {
            p->inst_object.DropText();
        }
    }
}

void JsonData::SetJsonType(JsonType new_type) {
    if (new_type == type) return;
    DestroyValue();
    switch (new_type) {
        case JsonType::String:
            new (&inst_string) std::string();
            break;
        case JsonType::Array:
            new (&inst_array) ArrayValue();
            break;
        case JsonType::Object:
            new (&inst_object) ObjectValue();
            break;
        default:
            break;  // zero, 0.0 or false
    }
    type = new_type;
    Touch();
}

// ---- Containers.

std::vector<JsonData>& JsonData::EnsureList() {
    if (type == JsonType::Array) return inst_array.items;
    if (type != JsonType::None) NotAList();
    SetJsonType(JsonType::Array);
    return inst_array.items;
}

JsonData::ObjectValue& JsonData::EnsureDictionary() {
    if (type == JsonType::Object) return inst_object;
    if (type != JsonType::None) NotADictionary();
    SetJsonType(JsonType::Object);
    return inst_object;
}

void JsonData::CheckCollection() const {
    if (type != JsonType::Array && type != JsonType::Object) NotInitialized();
}

const JsonData::ObjectValue* JsonData::Dictionary() const {
    if (type == JsonType::Object) return &inst_object;
    if (type != JsonType::None) NotADictionary();
    return nullptr;
}

const std::vector<JsonData>* JsonData::List() const {
    if (type == JsonType::Array) return &inst_array.items;
    if (type != JsonType::None) NotAList();
    return nullptr;
}

int JsonData::Count() const {
    CheckCollection();
    return static_cast<int>(type == JsonType::Array ? inst_array.items.size()
                                                    : inst_object.object_list.size());
}

std::vector<std::string> JsonData::Keys() {
    EnsureDictionary();
    return std::as_const(*this).Keys();
}

std::vector<std::string> JsonData::Keys() const {
    std::vector<std::string> keys;
    if (const ObjectValue* object = Dictionary()) {
        keys.reserve(object->object_list.size());
        for (const Member& m : object->object_list) keys.push_back(m.first);
    }
    return keys;
}

JsonData& JsonData::operator[](std::string_view prop_name) {
    ObjectValue& object = EnsureDictionary();
    const int found = object.Find(prop_name);
    if (found >= 0) return object.object_list[static_cast<size_t>(found)].second;
    object.Append(this, std::string(prop_name));
    Touch();
    return object.object_list.back().second;
}

const JsonData& JsonData::operator[](std::string_view prop_name) const {
    const ObjectValue* object = Dictionary();
    const int found = object != nullptr ? object->Find(prop_name) : -1;
    if (found < 0) throw std::out_of_range("The member '" + std::string(prop_name) + "' is not present");
    return object->object_list[static_cast<size_t>(found)].second;
}

JsonData& JsonData::operator[](int index) { return const_cast<JsonData&>(std::as_const(*this)[index]); }

const JsonData& JsonData::operator[](int index) const {
    CheckCollection();
    if (index < 0 || index >= Count()) OutOfRange();
    const auto i = static_cast<size_t>(index);
    return type == JsonType::Array ? inst_array.items[i] : inst_object.object_list[i].second;
}

int JsonData::Add(JsonData value) {
    std::vector<JsonData>& items = EnsureList();
    const JsonData* oldData = items.data();
    items.push_back(std::move(value));
    Adopt(items.data() == oldData ? items.size() - 1 : 0);
    Touch();
    return static_cast<int>(items.size() - 1);
}

void JsonData::Insert(int index, JsonData value) {
    std::vector<JsonData>& items = EnsureList();
    if (index < 0 || static_cast<size_t>(index) > items.size()) OutOfRange();
    items.insert(items.begin() + index, std::move(value));
    Adopt();
    Touch();
}

bool JsonData::Remove(const JsonData& value) {
    const int index = IndexOf(value);
    if (index < 0) return false;
    RemoveAt(index);
    return true;
}

void JsonData::RemoveAt(int index) {
    if (type == JsonType::Object) {
        std::vector<Member>& members = inst_object.object_list;
        if (index < 0 || static_cast<size_t>(index) >= members.size()) OutOfRange();
        members.erase(members.begin() + index);
        inst_object.PositionsChanged();
    } else {
        std::vector<JsonData>& items = EnsureList();
        if (index < 0 || static_cast<size_t>(index) >= items.size()) OutOfRange();
        items.erase(items.begin() + index);
    }
    Touch();
}

bool JsonData::Contains(const JsonData& value) { return IndexOf(value) >= 0; }

bool JsonData::Contains(const JsonData& value) const { return IndexOf(value) >= 0; }

int JsonData::IndexOf(const JsonData& value) {
    EnsureList();
    return std::as_const(*this).IndexOf(value);
}

int JsonData::IndexOf(const JsonData& value) const {
    if (const std::vector<JsonData>* items = List()) {
        for (size_t i = 0; i < items->size(); ++i) {
            if ((*items)[i].Equals(value)) return static_cast<int>(i);
        }
    }
    return -1;
}

void JsonData::Add(std::string prop_name, JsonData value) {
    ObjectValue& object = EnsureDictionary();
    if (object.Find(prop_name) >= 0) DuplicateKey();
    object.Append(this, std::move(prop_name), std::move(value));
    Touch();
}

void JsonData::Insert(int index, std::string prop_name, JsonData value) {
    ObjectValue& object = EnsureDictionary();
    if (index < 0 || static_cast<size_t>(index) > object.object_list.size()) OutOfRange();
    if (object.Find(prop_name) >= 0) DuplicateKey();
    object.object_list.emplace(object.object_list.begin() + index, std::move(prop_name), std::move(value));
    object.PositionsChanged();
    Adopt();
    Touch();
}

bool JsonData::RemoveMember(std::string_view prop_name) {
    ObjectValue& object = EnsureDictionary();
    const int found = object.Find(prop_name);
    if (found < 0) return false;
    object.object_list.erase(object.object_list.begin() + found);
    object.PositionsChanged();
    Touch();
    return true;
}

bool JsonData::ContainsKey(std::string_view prop_name) {
    EnsureDictionary();
    return std::as_const(*this).ContainsKey(prop_name);
}

bool JsonData::ContainsKey(std::string_view prop_name) const {
    const ObjectValue* object = Dictionary();
    return object != nullptr && object->Find(prop_name) >= 0;
}

void JsonData::Clear() {
    if (type == JsonType::Object) {
        inst_object.object_list.clear();
        inst_object.PositionsChanged();
    } else if (type == JsonType::Array) {
        inst_array.items.clear();
    } else {
        return;
    }
    Touch();
}

const std::vector<JsonData>& JsonData::Elements() const {
    const std::vector<JsonData>* items = List();
    return items != nullptr ? *items : EmptyList();
}

const std::vector<JsonData::Member>& JsonData::Members() const {
    const ObjectValue* object = Dictionary();
    return object != nullptr ? object->object_list : EmptyMembers();
}

// ---- Equality, text and conversions.

bool JsonData::Equals(const JsonData& x) const {
    if (x.type != type) return false;
    switch (type) {
        case JsonType::None:
            return true;
        case JsonType::Object:
        case JsonType::Array:
            return &x == this;
        case JsonType::String:
            return inst_string == x.inst_string;
        case JsonType::Int:
            return inst_int == x.inst_int;
        case JsonType::Long:
            return inst_long == x.inst_long;
        case JsonType::Double:
            // As the value's own equality does: NaN equals NaN.
            return inst_double == x.inst_double || (std::isnan(inst_double) && std::isnan(x.inst_double));
        case JsonType::Boolean:
            return inst_boolean == x.inst_boolean;
    }
    return false;
}

std::string JsonData::ToJson() const {
    std::unique_ptr<std::string>* cache = nullptr;  // only arrays and objects keep their text
    if (type == JsonType::Array) {
        cache = &inst_array.json;
    } else if (type == JsonType::Object) {
        if (!inst_object.extras) inst_object.extras = std::make_unique<ObjectExtras>();
        cache = &inst_object.extras->json;
    }
    if (cache != nullptr && *cache) return **cache;
    JsonWriter writer;
    ToJson(writer);
    std::string text = std::move(writer).ToString();
    if (cache != nullptr) *cache = std::make_unique<std::string>(text);
    return text;
}

void JsonData::ToJson(JsonWriter& writer) const {
    ValidationOff off(writer);
    WriteJson(*this, writer);
}

void JsonData::WriteJson(const JsonData& data, JsonWriter& writer) {
    switch (data.type) {
        case JsonType::None:
            writer.Write(std::string_view());
            return;
        case JsonType::String:
            writer.Write(std::string_view(data.inst_string));
            return;
        case JsonType::Boolean:
            writer.Write(data.inst_boolean);
            return;
        case JsonType::Double:
            writer.Write(data.inst_double);
            return;
        case JsonType::Int:
            writer.Write(data.inst_int);
            return;
        case JsonType::Long:
            writer.Write(data.inst_long);
            return;
        case JsonType::Array:
            writer.WriteArrayStart();
            for (const JsonData& item : data.inst_array.items) WriteJson(item, writer);
            writer.WriteArrayEnd();
            return;
        case JsonType::Object:
            writer.WriteObjectStart();
            for (const Member& m : data.inst_object.object_list) {
                writer.WritePropertyName(std::string_view(m.first));
                WriteJson(m.second, writer);
            }
            writer.WriteObjectEnd();
            return;
    }
}

std::string JsonData::ToString() const {
    switch (type) {
        case JsonType::Array:
            return "JsonData array";
        case JsonType::Object:
            return "JsonData object";
        case JsonType::Boolean:
            return inst_boolean ? "True" : "False";
        case JsonType::Double:
            return text::FormatGeneral(inst_double);
        case JsonType::Int:
            return std::to_string(inst_int);
        case JsonType::Long:
            return std::to_string(inst_long);
        case JsonType::String:
            return inst_string;
        case JsonType::None:
            break;
    }
    return "Uninitialized JsonData";
}

void JsonData::Expect(JsonType kind, const char* message) const {
    if (type != kind) throw JsonInvalidCast(message);
}

JsonData::operator bool() const {
    Expect(JsonType::Boolean, "Instance of JsonData doesn't hold a boolean");
    return inst_boolean;
}

JsonData::operator double() const {
    Expect(JsonType::Double, "Instance of JsonData doesn't hold a double");
    return inst_double;
}

JsonData::operator int32_t() const {
    Expect(JsonType::Int, "Instance of JsonData doesn't hold an int");
    return inst_int;
}

JsonData::operator int64_t() const {
    Expect(JsonType::Long, "Instance of JsonData doesn't hold a long");
    return inst_long;
}

JsonData::operator std::string() const {
    Expect(JsonType::String, "Instance of JsonData doesn't hold a string");
    return inst_string;
}

bool JsonData::GetBoolean() const {
    Expect(JsonType::Boolean, "JsonData instance doesn't hold a boolean");
    return inst_boolean;
}

double JsonData::GetDouble() const {
    Expect(JsonType::Double, "JsonData instance doesn't hold a double");
    return inst_double;
}

int32_t JsonData::GetInt() const {
    Expect(JsonType::Int, "JsonData instance doesn't hold an int");
    return inst_int;
}

int64_t JsonData::GetLong() const {
    Expect(JsonType::Long, "JsonData instance doesn't hold a long");
    return inst_long;
}

const std::string& JsonData::GetString() const {
    Expect(JsonType::String, "JsonData instance doesn't hold a string");
    return inst_string;
}

void JsonData::SetBoolean(bool val) {
    SetJsonType(JsonType::Boolean);
    inst_boolean = val;
    Touch();
}

void JsonData::SetDouble(double val) {
    SetJsonType(JsonType::Double);
    inst_double = val;
    Touch();
}

void JsonData::SetInt(int32_t val) {
    SetJsonType(JsonType::Int);
    inst_int = val;
    Touch();
}

void JsonData::SetLong(int64_t val) {
    SetJsonType(JsonType::Long);
    inst_long = val;
    Touch();
}

void JsonData::SetString(std::string val) {
    SetJsonType(JsonType::String);
    inst_string = std::move(val);
    Touch();
}

// ---- Reading. Built bottom-up: the elements of each open container wait in a scratch list
// (one for array elements, one for object members, innermost container last) and move into
// an exactly sized container when it closes, which joins its parent's list in turn. Nothing
// is moved twice with its children re-pointed: values are relocated without adopting, and
// a container points its elements at itself once it has its final place.

// Member slots of Read's scratch relocate their value when the list grows, without
// re-pointing the value's elements (done once, at the value's final place).
struct JsonData::MemberSlot {
    std::string name;
    JsonData value;
    template <class... Args>
    explicit MemberSlot(std::string&& n, Args&&... args)
        : name(std::move(n)), value(std::forward<Args>(args)...) {}
    MemberSlot(MemberSlot&& other) noexcept : name(std::move(other.name)) { Relocate(value, other.value); }
    MemberSlot& operator=(MemberSlot&&) = delete;
};

// Room for one more array element in Read's scratch, relocating when it grows.
void JsonData::GrowScratch(std::vector<JsonData>& values) {
    if (values.size() < values.capacity()) return;
    std::vector<JsonData> larger;
    larger.reserve(std::max<size_t>(16, values.capacity() * 2));
    for (JsonData& v : values) Relocate(larger.emplace_back(), v);
    values.swap(larger);
}

JsonData JsonData::Read(JsonReader& reader) {
    struct Frame {
        bool array = false;
        size_t start = 0;         // the container's first slot in its scratch list
        size_t pending = 0;       // an object's slot for the value due after a name
        engine::NameIndex index;  // an object's members by name, once it has many
    };
    std::vector<Frame> frames;
    std::vector<JsonData> values;  // grown by GrowScratch only
    std::vector<MemberSlot> members;

    // A member name opens its slot at once (the value follows); a repeated name makes the
    // value replace the earlier one in its place.
    auto name = [&frames, &members](std::string&& prop_name) {
        Frame& top = frames.back();
        const size_t start = top.start;
        auto nameAt = [&members, start](size_t i) -> const std::string& { return members[start + i].name; };
        const size_t count = members.size() - start;
        const size_t found = top.index.Find(prop_name, count, nameAt);
        if (found != engine::NameIndex::npos) {
            top.pending = start + found;
            return;
        }
        members.emplace_back(std::move(prop_name));
        top.index.Appended(count + 1, nameAt);
        top.pending = members.size() - 1;
    };

    // Makes a value from args as the next element of the innermost array, or in the slot
    // of the innermost object's pending member.
    auto place = [&frames, &values, &members](auto&&... args) {
        Frame& top = frames.back();
        if (top.array) {
            GrowScratch(values);
            if constexpr (sizeof...(args) == 1 &&
                          (std::is_same_v<std::decay_t<decltype(args)>, JsonData> && ...)) {
                Relocate(values.emplace_back(), args...);
            } else {
                values.emplace_back(std::forward<decltype(args)>(args)...);
            }
            return;
        }
        JsonData& slot = members[top.pending].value;
        slot.DestroyValue();  // None, unless the name was repeated
        if constexpr (sizeof...(args) == 1 &&
                      (std::is_same_v<std::decay_t<decltype(args)>, JsonData> && ...)) {
            Relocate(slot, args...);
        } else {
            slot.~JsonData();
            new (&slot) JsonData(std::forward<decltype(args)>(args)...);
        }
    };

    // Closes the innermost container into node: its slots move in and their elements are
    // pointed at them.
    auto close = [&frames, &values, &members](JsonData& node) {
        Frame& top = frames.back();
        if (top.array) {
            node.SetJsonType(JsonType::Array);
            std::vector<JsonData>& items = node.inst_array.items;
            const size_t count = values.size() - top.start;
            // When the scratch holds this array alone, the array takes its buffer over if
            // little room is spare, or if the buffer is large: room never written there
            // costs address space, not memory.
            constexpr size_t kLargeBuffer = size_t{1} << 20;
            if (top.start == 0 && (values.capacity() <= count + count / 2 + 4 ||
                                   values.capacity() * sizeof(JsonData) >= kLargeBuffer)) {
                items = std::move(values);
                values = std::vector<JsonData>();
                for (JsonData& item : items) item.Adopt();
            } else {
                items.reserve(count);
                for (size_t i = top.start; i < values.size(); ++i) {
                    JsonData& item = items.emplace_back();
                    Relocate(item, values[i]);
                    item.Adopt();
                }
                while (values.size() > top.start) values.pop_back();
            }
        } else {
            node.SetJsonType(JsonType::Object);
            ObjectValue& object = node.inst_object;
            object.object_list.reserve(members.size() - top.start);
            for (size_t i = top.start; i < members.size(); ++i) {
                Member& m = object.object_list.emplace_back(std::piecewise_construct,
                                                            std::forward_as_tuple(std::move(members[i].name)),
                                                            std::forward_as_tuple());
                Relocate(m.second, members[i].value);
                m.second.Adopt();
            }
            while (members.size() > top.start) members.pop_back();
            if (top.index.Built()) {  // the positions stay: the index carries over
                object.extras = std::make_unique<ObjectExtras>();
                object.extras->index = std::move(top.index);
            }
        }
        frames.pop_back();
    };

    for (;;) {
        if (!reader.Read()) return JsonData();  // only before a value: the reader throws inside one
        JsonReader::TokenValue& tv = reader.Value();
        switch (reader.Token()) {
            case JsonToken::ArrayStart:
            case JsonToken::ObjectStart: {
                Frame& frame = frames.emplace_back();
                frame.array = reader.Token() == JsonToken::ArrayStart;
                frame.start = frame.array ? values.size() : members.size();
                continue;
            }
            case JsonToken::PropertyName:
                name(std::move(std::get<std::string>(tv)));
                continue;
            case JsonToken::ArrayEnd:
            case JsonToken::ObjectEnd: {
                if (frames.size() == 1) {
                    JsonData root;
                    close(root);
                    root.Adopt();  // in case the return below is not elided
                    return root;
                }
                JsonData node;
                close(node);
                place(std::move(node));
                continue;
            }
            case JsonToken::String:
                if (frames.empty()) return JsonData(std::move(std::get<std::string>(tv)));
                place(std::move(std::get<std::string>(tv)));
                continue;
            case JsonToken::Int:
                if (frames.empty()) return JsonData(std::get<int32_t>(tv));
                place(std::get<int32_t>(tv));
                continue;
            case JsonToken::Long:
                if (const auto* u = std::get_if<uint64_t>(&tv)) {
                    throw JsonException("Number out of range '" + std::to_string(*u) + "' for JsonData");
                }
                if (frames.empty()) return JsonData(std::get<int64_t>(tv));
                place(std::get<int64_t>(tv));
                continue;
            case JsonToken::Double:
                if (frames.empty()) return JsonData(std::get<double>(tv));
                place(std::get<double>(tv));
                continue;
            case JsonToken::Boolean:
                if (frames.empty()) return JsonData(std::get<bool>(tv));
                place(std::get<bool>(tv));
                continue;
            case JsonToken::Null:
            case JsonToken::None:
                if (frames.empty()) return JsonData();
                place();
                continue;
        }
    }
}
