#pragma once
// A stored asset holding one attachment's data as serializable key/value lists (authored in
// the editor, or built in code), and turning it into an AttachmentInfo.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "skeleton/AttachmentInfo.h"

class AttachmentInfoAsset : public engine::Object {
  public:
    // A serializable pair.
    template <class K, class V>
    struct Kvp {
        K key;
        V value;
    };

    std::string selfName;
    std::vector<Kvp<std::string, float>> numberMap;
    std::vector<Kvp<std::string, AttachmentInfo::FloatArray>> numberArrayMap;
    std::vector<Kvp<std::string, std::vector<Kvp<std::string, float>>>> numberDicMap;
    std::vector<Kvp<std::string, bool>> boolMap;
    std::vector<Kvp<std::string, std::string>> stringMap;

    // A new AttachmentInfo named selfName. Entries are copied list by list; within a list a
    // later entry replaces an earlier one of the same key. Nested lists that are empty give
    // no entry. Number arrays are the same array objects as here, not copies.
    AttachmentInfo ToAttachmentInfo() const;
};
