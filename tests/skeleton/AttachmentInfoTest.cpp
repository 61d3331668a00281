#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "platform/core/Value.h"
#include "skeleton/AttachmentErrors.h"
#include "skeleton/AttachmentInfo.h"
#include "skeleton/AttachmentInfoAsset.h"

namespace {

using engine::Value;
using engine::ValueList;
using engine::ValueMap;

TEST(AttachmentInfoTest, DefaultHasNoNameAndEmptyMaps) {
    AttachmentInfo info;
    EXPECT_EQ(info.name, "");
    EXPECT_TRUE(info.numberMap.empty() && info.numberArrayMap.empty() && info.boolMap.empty() &&
                info.stringMap.empty() && info.numberDicMap.empty());
}

TEST(AttachmentInfoTest, LooseMapFilesValuesByExactKind) {
    const ValueMap map{
        {"x", Value(std::int32_t{3})},
        {"y", Value(2.5f)},
        {"closed", Value(true)},
        {"type", Value("mesh")},
        {"uvs", Value(ValueList{Value(std::int32_t{1}), Value(0.5f), Value(std::int32_t{-2})})},
        {"ledByText", Value(ValueList{Value("a"), Value(1.0f)})},
        {"ledByNull", Value(ValueList{Value(), Value(1.0f)})},
        {"ledByDouble", Value(ValueList{Value(1.0), Value(1.0f)})},
        {"empty", Value(ValueList{})},
        {"sequence", Value(ValueMap{{"count", Value(std::int32_t{3})}, {"start", Value(0.0f)}})},
        {"emptyMap", Value(ValueMap{})},
        {"double", Value(1.5)},
        {"long", Value(std::int64_t{7})},
    };
    AttachmentInfo info("arm", map);

    EXPECT_EQ(info.name, "arm");
    EXPECT_EQ(info.numberMap, (std::map<std::string, float>{{"x", 3.0f}, {"y", 2.5f}}));
    EXPECT_EQ(info.boolMap, (std::map<std::string, bool>{{"closed", true}}));
    EXPECT_EQ(info.stringMap, (std::map<std::string, std::string>{{"type", "mesh"}}));
    ASSERT_EQ(info.numberArrayMap.size(), 1u);
    EXPECT_EQ(*info.numberArrayMap.at("uvs"), (std::vector<float>{1.0f, 0.5f, -2.0f}));
    // Nested maps take 32-bit integers as well as floats (a JSON "count": 3 is an integer).
    EXPECT_EQ(info.numberDicMap.at("sequence"),
              (std::map<std::string, float>{{"count", 3.0f}, {"start", 0.0f}}));
    EXPECT_TRUE(info.numberDicMap.at("emptyMap").empty());
    EXPECT_EQ(info.numberDicMap.size(), 2u);
}

TEST(AttachmentInfoTest, LooseMapFaultsRaise) {
    const struct {
        const char* what;
        ValueMap map;
        bool isNull;  // else a cast error
    } cases[] = {
        {"null value", ValueMap{{"x", Value(1.0f)}, {"y", Value()}}, true},
        {"null item after the first", ValueMap{{"v", Value(ValueList{Value(1.0f), Value()})}}, true},
        {"text item after the first", ValueMap{{"v", Value(ValueList{Value(std::int32_t{1}), Value("x")})}},
         false},
        {"double item after the first", ValueMap{{"v", Value(ValueList{Value(1.0f), Value(2.0)})}}, false},
        {"null nested value", ValueMap{{"sequence", Value(ValueMap{{"count", Value()}})}}, true},
        {"text nested value", ValueMap{{"sequence", Value(ValueMap{{"count", Value("3")}})}}, false},
        {"double nested value", ValueMap{{"sequence", Value(ValueMap{{"count", Value(3.0)}})}}, false},
    };
    for (const auto& c : cases) {
        if (c.isNull) {
            EXPECT_THROW(AttachmentInfo("a", c.map), SkeletalNullError) << c.what;
        } else {
            EXPECT_THROW(AttachmentInfo("a", c.map), SkeletalCastError) << c.what;
        }
    }
}

TEST(AttachmentInfoAssetTest, ToAttachmentInfoCopiesListsAndSharesArrays) {
    AttachmentInfoAsset asset;
    asset.selfName = "hat";
    auto first = std::make_shared<std::vector<float>>(std::vector<float>{1, 2});
    auto second = std::make_shared<std::vector<float>>(std::vector<float>{3, 4});
    asset.numberMap = {{"x", 1}, {"y", 2}, {"x", 5}};
    asset.numberArrayMap = {{"vertices", first}, {"uvs", first}, {"vertices", second}};
    asset.numberDicMap = {{"sequence", {{"count", 2}, {"count", 4}}}, {"empty", {}}};
    asset.boolMap = {{"closed", true}, {"closed", false}};
    asset.stringMap = {{"type", "path"}, {"color", "ffffffff"}};

    const AttachmentInfo info = asset.ToAttachmentInfo();
    EXPECT_EQ(info.name, "hat");
    EXPECT_EQ(info.numberMap, (std::map<std::string, float>{{"x", 5}, {"y", 2}}));
    EXPECT_EQ(info.numberArrayMap.at("vertices"), second);  // the same array object, the later entry
    EXPECT_EQ(info.numberArrayMap.at("uvs"), first);
    EXPECT_EQ(info.numberDicMap,
              (std::map<std::string, std::map<std::string, float>>{{"sequence", {{"count", 4}}}}));
    EXPECT_EQ(info.boolMap.at("closed"), false);
    EXPECT_EQ(info.stringMap.size(), 2u);

    EXPECT_EQ(AttachmentInfoAsset().ToAttachmentInfo().name, "");
}

}  // namespace
