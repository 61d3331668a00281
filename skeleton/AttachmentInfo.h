#pragma once
// The data of one skeletal attachment as plain typed maps, keyed by the runtime's own field
// names ("x", "width", "uvs", "vertices", "sequence", ...). Made from a stored
// AttachmentInfoAsset or from a loosely typed map that the gameplay module supplies; read
// by SkeletalAttachmentAsset.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Value.h"

class AttachmentInfo {
  public:
    // Number arrays are shared, not copied, with the data they came from: readers treat
    // them as read-only.
    using FloatArray = std::shared_ptr<std::vector<float>>;

    std::string name;
    std::map<std::string, float> numberMap;
    std::map<std::string, FloatArray> numberArrayMap;
    std::map<std::string, bool> boolMap;
    std::map<std::string, std::string> stringMap;
    std::map<std::string, std::map<std::string, float>> numberDicMap;

    // Empty maps, no name.
    AttachmentInfo() = default;

    // Files every entry of `map`, in its order, by the exact kind of its value:
    //  - Float or Int32: numberMap, as a float;
    //  - Bool: boolMap; Text: stringMap;
    //  - List: skipped when empty or when its first item is not a Float or Int32; otherwise
    //    numberArrayMap gets a new float array of every item, each of which must be a number;
    //  - Map: numberDicMap gets a new float map of its entries, each a Float or Int32;
    //  - any other kind (Double, Int64, an object) is ignored. Mind that a JSON reader that
    //    gives doubles for fractions makes them vanish here.
    // A null value, a null list item or nested value throws SkeletalNullError; an item or
    // nested value of another kind throws SkeletalCastError. Nothing is returned then.
    AttachmentInfo(std::string name, const engine::ValueMap& map);
};
