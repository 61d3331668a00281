/*
 * Builds a runtime attachment from an attachment data asset and keeps it for later calls.
 * GetAttachment stores the scale, turns the asset into an AttachmentInfo, chooses a loader by
 * whether there is an atlas, and hands over to CreateAttachment, which reads the typed maps and
 * fills the object the loader made. Scaled and ReadVertices take the scale from _scale, so it must
 * be set before they run. Number arrays may be shared with the asset, so they are copied before
 * being changed. A second set of readers serves loose value maps and checks the kind of each
 * value.
 */
#include "skeleton/SkeletalAttachmentAsset.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/core/TextCodec.h"
#include "platform/core/Checked.h"
#include "platform/io/EngineLog.h"
#include "platform/skeletal/AtlasAttachmentLoader.h"
#include "platform/skeletal/AttachmentType.h"
#include "platform/skeletal/MeshAttachment.h"
#include "platform/skeletal/RegionAttachment.h"
#include "platform/skeletal/Skin.h"
#include "skeleton/AttachmentErrors.h"

using engine::skeletal::AttachmentType;

namespace {

// Converting a float outside the int range with a plain cast is undefined behaviour, so the
// float-to-int conversions here go through this function.
int Truncate(float value) { return engine::SaturatingCast<int>(value); }

template <class Map>
const typename Map::mapped_type* FindIn(const Map& map, const std::string& name) {
    // The pointer leads into the map itself and holds only while the entry does. Null means
    // missing, which keeps a stored 0 or false apart from no value.
    auto it = map.find(name);
    return it == map.end() ? nullptr : &it->second;
}

[[noreturn]] void NamedValueNotFound(const std::string& name) {
    throw SkeletalArgumentError("Named value not found: " + name);
}

// A count read from the data, times `factor`; a negative count or a product beyond the int
// range is refused before anything is sized from it.
int CheckedCount(int count, int factor, const std::string& name) {
    if (count < 0)
        throw SkeletalArgumentError("Count must not be negative: " + name + " = " + std::to_string(count),
                                    name);
    // Multiplied in 64 bits: a count of 1500000000 times 2 is 3000000000, which an int cannot
    // hold, so it is refused here instead of overflowing.
    const std::int64_t product = static_cast<std::int64_t>(count) * factor;
    if (product > std::numeric_limits<int>::max()) {
        throw SkeletalArgumentError("Count out of range: " + name + " = " + std::to_string(count), name);
    }
    return static_cast<int>(product);
}

// The value of a loose map entry that must be of `kind`; none when the name is missing.
const engine::Value* FindLoose(const engine::ValueMap& map, const std::string& name, engine::ValueKind kind) {
    const engine::Value* value = map.Find(name);
    // A missing name lets the caller fall back to its default or raise its own error, while a name
    // present with null throws.
    if (value == nullptr) return nullptr;
    if (value->IsNull()) throw SkeletalNullError("Value of '" + name + "' is null");
    if (!value->Is(kind)) {
        throw SkeletalCastError("Value of '" + name + "' is " + std::string(engine::ToString(value->Kind())) +
                                ", not " + std::string(engine::ToString(kind)));
    }
    return value;
}

// The Float items of a loose list.
std::vector<float> LooseFloats(const engine::ValueMap& map, const std::string& name) {
    const engine::Value* list = FindLoose(map, name, engine::ValueKind::List);
    if (list == nullptr) throw SkeletalKeyNotFoundError(name);
    std::vector<float> out;
    out.reserve(list->AsList().size());
    for (std::size_t i = 0; i < list->AsList().size(); ++i) {
        const engine::Value& item = list->AsList()[i];
        const std::string where = "'" + name + "'[" + std::to_string(i) + "]";
        if (item.IsNull()) throw SkeletalNullError("Value of " + where + " is null");
        // Int32 items are refused here, unlike in the AttachmentInfo constructor, which turns them
        // into floats.
        if (!item.Is(engine::ValueKind::Float)) {
            throw SkeletalCastError("Value of " + where + " is " +
                                    std::string(engine::ToString(item.Kind())) + ", not Float");
        }
        out.push_back(item.AsFloat());
    }
    return out;
}

// Gives 0 to 15, or -1 for any other character, so that a bad digit is not taken for 0.
int HexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

template <class T>
void SetColor(T& attachment, const std::string* color) {
    if (color == nullptr) return;
    // Four pairs in the order R, G, B, A: "FF8000FF" gives 1, 128/255 (about 0.502), 0 and 1.
    attachment.R = SkeletalAttachmentAsset::ToColor(*color, 0, 8);
    attachment.G = SkeletalAttachmentAsset::ToColor(*color, 1, 8);
    attachment.B = SkeletalAttachmentAsset::ToColor(*color, 2, 8);
    attachment.A = SkeletalAttachmentAsset::ToColor(*color, 3, 8);
}

}  // namespace

// ---- Readers over typed maps

std::string SkeletalAttachmentAsset::GetString(const std::map<std::string, std::string>& map,
                                               const std::string& name, const std::string& defaultValue) {
    const std::string* value = FindIn(map, name);
    return value ? *value : defaultValue;
}

float SkeletalAttachmentAsset::GetFloat(const std::map<std::string, float>& map, const std::string& name,
                                        float defaultValue) {
    const float* value = FindIn(map, name);
    return value ? *value : defaultValue;
}

int SkeletalAttachmentAsset::GetInt(const std::map<std::string, float>& map, const std::string& name,
                                    int defaultValue) {
    const float* value = FindIn(map, name);
    return value ? Truncate(*value) : defaultValue;
}

int SkeletalAttachmentAsset::GetInt(const std::map<std::string, float>& map, const std::string& name) {
    const float* value = FindIn(map, name);
    // Without a default the name is required, so its absence is an error; ReadSequence relies on
    // this for its count.
    if (value == nullptr) NamedValueNotFound(name);
    return Truncate(*value);
}

bool SkeletalAttachmentAsset::GetBoolean(const std::map<std::string, bool>& map, const std::string& name,
                                         bool defaultValue) {
    const bool* value = FindIn(map, name);
    return value ? *value : defaultValue;
}

AttachmentInfo::FloatArray SkeletalAttachmentAsset::GetFloatArray(
    const std::map<std::string, AttachmentInfo::FloatArray>& map, const std::string& name, float /*scale*/) {
    const AttachmentInfo::FloatArray* value = FindIn(map, name);
    if (value == nullptr) throw SkeletalKeyNotFoundError(name);
    // The arrays are shared pointers, so an entry may be present and still hold none; refusing
    // that here lets callers dereference the result.
    if (!*value) throw SkeletalNullError("Value of '" + name + "' is null");
    // The result is the same array as in the map, so writing through it would change the source
    // data.
    return *value;
}

std::vector<int> SkeletalAttachmentAsset::GetIntArray(
    const std::map<std::string, AttachmentInfo::FloatArray>& map, const std::string& name) {
    const AttachmentInfo::FloatArray floats = GetFloatArray(map, name, 1);
    std::vector<int> out;
    out.reserve(floats->size());
    for (float f : *floats) out.push_back(Truncate(f));
    return out;
}

// ---- Readers over loose maps

std::string SkeletalAttachmentAsset::GetString(const engine::ValueMap& map, const std::string& name,
                                               const std::string& defaultValue) {
    const engine::Value* value = FindLoose(map, name, engine::ValueKind::Text);
    return value ? value->AsText() : defaultValue;
}

float SkeletalAttachmentAsset::GetFloat(const engine::ValueMap& map, const std::string& name,
                                        float defaultValue) {
    const engine::Value* value = FindLoose(map, name, engine::ValueKind::Float);
    return value ? value->AsFloat() : defaultValue;
}

int SkeletalAttachmentAsset::GetInt(const engine::ValueMap& map, const std::string& name, int defaultValue) {
    const engine::Value* value = FindLoose(map, name, engine::ValueKind::Float);
    return value ? Truncate(value->AsFloat()) : defaultValue;
}

int SkeletalAttachmentAsset::GetInt(const engine::ValueMap& map, const std::string& name) {
    const engine::Value* value = FindLoose(map, name, engine::ValueKind::Float);
    if (value == nullptr) NamedValueNotFound(name);
    return Truncate(value->AsFloat());
}

bool SkeletalAttachmentAsset::GetBoolean(const engine::ValueMap& map, const std::string& name,
                                         bool defaultValue) {
    const engine::Value* value = FindLoose(map, name, engine::ValueKind::Bool);
    return value ? value->AsBool() : defaultValue;
}

std::vector<float> SkeletalAttachmentAsset::GetFloatArray(const engine::ValueMap& map,
                                                          const std::string& name, float scale) {
    std::vector<float> values = LooseFloats(map, name);
    if (scale != 1) {
        for (float& f : values) f *= scale;
    }
    return values;
}

std::vector<int> SkeletalAttachmentAsset::GetIntArray(const engine::ValueMap& map, const std::string& name) {
    std::vector<int> out;
    for (float f : LooseFloats(map, name)) out.push_back(Truncate(f));
    return out;
}

// ---- Building blocks

std::shared_ptr<engine::skeletal::Sequence> SkeletalAttachmentAsset::ReadSequence(
    const std::map<std::string, float>* map) {
    // No map means no sequence, which is not an error. Once there is a map, count is required, and
    // a negative one is refused before the Sequence is made.
    if (map == nullptr) return nullptr;
    const int count = CheckedCount(GetInt(*map, "count"), 1, "count");
    auto sequence = std::make_shared<engine::skeletal::Sequence>(count);
    sequence->Start = GetInt(*map, "start", 1);
    sequence->Digits = GetInt(*map, "digits", 0);
    sequence->SetupIndex = GetInt(*map, "setup", 0);
    return sequence;
}

float SkeletalAttachmentAsset::ToColor(const std::string& hexString, int colorIndex, int expectedLength) {
    // Lengths and positions count UTF-16 units, as the colour texts are authored.
    const std::u16string units = text::Utf8ToUtf16(hexString);
    // expectedLength is a minimum, so longer texts pass. A negative one counts as 0, because cast
    // to an unsigned size it would become huge and refuse every text.
    if (units.size() < static_cast<std::size_t>(expectedLength < 0 ? 0 : expectedLength)) {
        throw SkeletalArgumentError(
            "Color hexadecimal length must be " + std::to_string(expectedLength) + ", received: " + hexString,
            "hexString");
    }
    // Widened to 64 bits so that doubling a large index cannot overflow. Index 3 starts at unit 6
    // and needs units 6 and 7, so a text of 8 units just fits.
    const std::int64_t at = static_cast<std::int64_t>(colorIndex) * 2;
    if (at < 0 || at + 2 > static_cast<std::int64_t>(units.size())) {
        throw SkeletalArgumentError(
            "Color index " + std::to_string(colorIndex) + " is outside of: " + hexString, "colorIndex");
    }
    const int high = HexDigit(units[static_cast<std::size_t>(at)]);
    const int low = HexDigit(units[static_cast<std::size_t>(at) + 1]);
    if (high < 0 || low < 0) {
        throw SkeletalFormatError("Color hexadecimal digits expected at " + std::to_string(at) +
                                  " of: " + hexString);
    }
    return static_cast<float>(high * 16 + low) / 255.0f;
}

// ---- Building

std::shared_ptr<engine::skeletal::Attachment> SkeletalAttachmentAsset::GetAttachment(float scale) {
    _scale = scale;
    // An attachment built earlier is returned as it is, with the scale used when it was built.
    if (_attachment) return _attachment;
    if (!attachmentInfoAsset) {
        throw SkeletalNullError("SkeletalAttachmentAsset '" + Name() + "' has no attachment data asset");
    }
    const AttachmentInfo info = attachmentInfoAsset->ToAttachmentInfo();

    std::shared_ptr<engine::skeletal::TextureAtlas> atlas;
    if (atlasAsset) atlas = atlasAsset->GetAtlas(false);
    if (atlas) {
        _attachmentLoader = std::make_shared<engine::skeletal::AtlasAttachmentLoader>(
            std::vector<std::shared_ptr<engine::skeletal::TextureAtlas>>{atlas});
    } else {
        _attachmentLoader = std::make_shared<engine::skeletal::NoRegionAttachmentLoader>();
    }
    // If this throws or gives null, _attachment stays empty and the next call builds again.
    _attachment = CreateAttachment(info);
    return _attachment;
}

engine::skeletal::SharedFloats SkeletalAttachmentAsset::Scaled(
    const AttachmentInfo::FloatArray& values) const {
    // At scale 1 the source array itself is shared. Any other scale multiplies a copy, because the
    // array still belongs to the asset and a later build from it would otherwise start from scaled
    // values.
    if (_scale == 1) return values;
    auto scaled = std::make_shared<std::vector<float>>(*values);
    for (float& f : *scaled) f *= _scale;
    return scaled;
}

void SkeletalAttachmentAsset::ReadVertices(const std::map<std::string, AttachmentInfo::FloatArray>& map,
                                           engine::skeletal::VertexAttachment& attachment,
                                           int verticesLength) {
    attachment.WorldVerticesLength = verticesLength;
    const AttachmentInfo::FloatArray vertices = GetFloatArray(map, "vertices", 1);
    const std::vector<float>& v = *vertices;
    // The size tells the two layouts apart. Plain vertices are x, y pairs, so 4 vertices mean a
    // length of 8 and 8 values; any other size is read as weighted groups.
    if (v.size() == static_cast<std::size_t>(verticesLength)) {
        attachment.Vertices = Scaled(vertices);
        attachment.Bones.reset();
        return;
    }

    // Groups of: bone count c, then c times (bone index, x, y, weight). The room reserved is
    // what the vertex length suggests, never more than the data can fill.
    std::vector<int> bones;
    std::vector<float> weights;
    bones.reserve(std::min(static_cast<std::size_t>(verticesLength) * 3, v.size()));
    weights.reserve(std::min(static_cast<std::size_t>(verticesLength) * 9, v.size()));
    std::size_t i = 0;
    while (i < v.size()) {
        // At scale 2 the group 1, 5, 10, 20, 0.75 adds 1, 5 to bones and 20, 40, 0.75 to weights.
        // A group with count 0 adds just its 0 to bones.
        const int boneCount = Truncate(v[i]);
        // Must come before the room test below, where a negative count would be cast to a huge
        // unsigned number.
        if (boneCount < 0) {
            throw SkeletalArgumentError("Count must not be negative: bone count " +
                                        std::to_string(boneCount) + " at " + std::to_string(i) +
                                        " of 'vertices'");
        }
        ++i;
        // i has just passed the count, so it is at most v.size() and the subtraction cannot wrap.
        // Multiplying in 64 bits keeps a large count from wrapping too. The test comes before the
        // group is read: a count of 2 needs 8 more values.
        if (static_cast<std::uint64_t>(boneCount) * 4 > v.size() - i) {
            throw SkeletalIndexError("Weighted vertices end inside a group: 'vertices' has " +
                                     std::to_string(v.size()) + " values, the group at " +
                                     std::to_string(i - 1) + " needs " +
                                     std::to_string(static_cast<std::uint64_t>(boneCount) * 4 + 1));
        }
        bones.push_back(boneCount);
        for (int b = 0; b < boneCount; ++b, i += 4) {
            bones.push_back(Truncate(v[i]));
            weights.push_back(v[i + 1] * _scale);
            weights.push_back(v[i + 2] * _scale);
            // The weight is a share, not a distance, so it does not follow the scale as x and y
            // do.
            weights.push_back(v[i + 3]);
        }
    }
    attachment.Bones = std::move(bones);
    attachment.Vertices = std::make_shared<const std::vector<float>>(std::move(weights));
}

std::shared_ptr<engine::skeletal::Attachment> SkeletalAttachmentAsset::CreateAttachment(
    const AttachmentInfo& attachmentInfo) {
    namespace sk = engine::skeletal;
    // attPath serves as both name and path for the loader; the name in attachmentInfo is not used.
    const std::string& n = attPath;
    const float s = _scale;
    const auto& numbers = attachmentInfo.numberMap;
    const auto& arrays = attachmentInfo.numberArrayMap;
    const auto& flags = attachmentInfo.boolMap;
    const auto& texts = attachmentInfo.stringMap;

    sk::Skin skin("default");  // handed to the loader only
    const AttachmentType type = sk::ParseAttachmentType(GetString(texts, "type", "region"));
    // Each vertex has an x and a y, so 4 vertices give 8. Being a lambda, it reads and checks the
    // count only for the types that call it.
    const auto vertexCountTimesTwo = [&] {
        return CheckedCount(GetInt(numbers, "vertexCount", 0), 2, "vertexCount");
    };

    switch (type) {
        case AttachmentType::Region: {
            auto sequence = ReadSequence(FindIn(attachmentInfo.numberDicMap, "sequence"));
            auto region = _attachmentLoader->NewRegionAttachment(skin, n, n, sequence);
            // A loader may decline by giving null; that goes back to the caller of GetAttachment
            // and nothing is cached.
            if (!region) return nullptr;
            region->Path = n;
            region->X = GetFloat(numbers, "x", 0) * s;
            region->Y = GetFloat(numbers, "y", 0) * s;
            // Scale factors and rotation are not distances, so s is left out.
            region->ScaleX = GetFloat(numbers, "scaleX", 1);
            region->ScaleY = GetFloat(numbers, "scaleY", 1);
            region->Rotation = GetFloat(numbers, "rotation", 0);
            region->Width = GetFloat(numbers, "width", 32) * s;
            region->Height = GetFloat(numbers, "height", 32) * s;
            region->Sequence = sequence;
            SetColor(*region, FindIn(texts, "color"));
            // Runs after position, size, rotation and sequence are in place, and only when the
            // loader gave a region.
            if (region->Region) region->UpdateRegion();
            return region;
        }
        // Both kinds are built alike, so a linked mesh must carry its own uvs, vertices and
        // triangles; without one of them GetFloatArray throws.
        case AttachmentType::Mesh:
        case AttachmentType::Linkedmesh: {
            auto sequence = ReadSequence(FindIn(attachmentInfo.numberDicMap, "sequence"));
            auto mesh = _attachmentLoader->NewMeshAttachment(skin, n, n, sequence);
            if (!mesh) return nullptr;
            mesh->Path = n;
            SetColor(*mesh, FindIn(texts, "color"));
            mesh->Width = GetFloat(numbers, "width", 0) * s;
            mesh->Height = GetFloat(numbers, "height", 0) * s;
            mesh->Sequence = sequence;
            if (FindIn(texts, "parent")) engine::EngineLog::Error("linkedMesh not supported");
            const AttachmentInfo::FloatArray uvs = GetFloatArray(arrays, "uvs", 1);
            // uvs hold two values per vertex, as plain vertices do, so their number is the vertex
            // length: 8 values mean 4 vertices.
            ReadVertices(arrays, *mesh, static_cast<int>(uvs->size()));
            mesh->Triangles = GetIntArray(arrays, "triangles");
            // Shared with the data and left unscaled, as texture coordinates do not depend on the
            // attachment's size.
            mesh->RegionUVs = uvs;
            if (mesh->Region) mesh->UpdateRegion();
            // The hull is given as a count of vertices and stored doubled: 4 becomes 8. A mesh
            // without it keeps the value it came with.
            if (FindIn(numbers, "hull")) mesh->HullLength = CheckedCount(GetInt(numbers, "hull"), 2, "hull");
            if (FindIn(arrays, "edges")) mesh->Edges = GetIntArray(arrays, "edges");
            return mesh;
        }
        case AttachmentType::Boundingbox: {
            auto box = _attachmentLoader->NewBoundingBoxAttachment(skin, n);
            if (!box) return nullptr;
            // Without vertexCount the length is 0, and any values in the vertices list are then
            // read as weighted groups.
            ReadVertices(arrays, *box, vertexCountTimesTwo());
            return box;
        }
        case AttachmentType::Path: {
            auto path = _attachmentLoader->NewPathAttachment(skin, n);
            if (!path) return nullptr;
            path->Closed = GetBoolean(flags, "closed", false);
            path->ConstantSpeed = GetBoolean(flags, "constantSpeed", true);
            ReadVertices(arrays, *path, vertexCountTimesTwo());
            // Curve lengths are distances like the vertices, so they scale with them.
            path->Lengths = Scaled(GetFloatArray(arrays, "lengths", 1));
            return path;
        }
        case AttachmentType::Point: {
            auto point = _attachmentLoader->NewPointAttachment(skin, n);
            if (!point) return nullptr;
            point->X = GetFloat(numbers, "x", 0) * s;
            point->Y = GetFloat(numbers, "y", 0) * s;
            point->Rotation = GetFloat(numbers, "rotation", 0);
            return point;
        }
        case AttachmentType::Clipping: {
            auto clipping = _attachmentLoader->NewClippingAttachment(skin, n);
            if (!clipping) return nullptr;
            if (FindIn(texts, "end")) engine::EngineLog::Error("Clipping attachment not supported");
            ReadVertices(arrays, *clipping, vertexCountTimesTwo());
            return clipping;
        }
        // Nothing is built for this type; the caller gets null, as when a loader declines.
        case AttachmentType::Sequence:
            return nullptr;
    }
    return nullptr;
}
