/*
 * Rebuilds the keyed maps of an AttachmentInfo from the asset's key/value lists, leaving the asset
 * unchanged.
 */
#include "skeleton/AttachmentInfoAsset.h"

namespace {

template <class Map, class List>
void CopyInto(Map& map, const List& list) {
    for (const auto& entry : list) map[entry.key] = entry.value;
}

}  // namespace

AttachmentInfo AttachmentInfoAsset::ToAttachmentInfo() const {
    AttachmentInfo info;
    info.name = selfName;
    CopyInto(info.numberMap, numberMap);
    CopyInto(info.numberArrayMap, numberArrayMap);
    for (const auto& entry : numberDicMap) {
        // With no entry at all, a sequence without pairs reads as no sequence instead of failing
        // on its missing count.
        if (entry.value.empty()) continue;
        std::map<std::string, float> numbers;
        CopyInto(numbers, entry.value);
        info.numberDicMap[entry.key] = std::move(numbers);
    }
    CopyInto(info.boolMap, boolMap);
    CopyInto(info.stringMap, stringMap);
    return info;
}
