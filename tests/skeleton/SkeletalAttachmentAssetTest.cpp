#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/ScopedLogCapture.h"
#include "platform/core/Value.h"
#include "platform/io/EngineLog.h"
#include "platform/skeletal/AtlasAsset.h"
#include "platform/skeletal/Attachment.h"
#include "platform/skeletal/MeshAttachment.h"
#include "platform/skeletal/RegionAttachment.h"
#include "skeleton/AttachmentErrors.h"
#include "skeleton/AttachmentInfoAsset.h"
#include "skeleton/SkeletalAttachmentAsset.h"

namespace {

namespace sk = engine::skeletal;
using Floats = std::vector<float>;

std::shared_ptr<std::vector<float>> Array(Floats values) {
    return std::make_shared<Floats>(std::move(values));
}

class SkeletalAttachmentAssetTest : public ::testing::Test {
  protected:
    SkeletalAttachmentAssetTest() {
        atlas_->AddRegion({"att", 0.5f, 0.0f, 1.0f, 0.5f, 64, 64});
        atlas_->AddRegion({"att1", 0.0f, 0.5f, 0.5f, 1.0f, 32, 32});
        atlas_->AddRegion({"att2", 0.5f, 0.5f, 1.0f, 1.0f, 32, 32});
    }

    // A builder over data_, named "att", with or without the atlas asset.
    std::unique_ptr<SkeletalAttachmentAsset> NewAsset(bool withAtlas) {
        auto asset = std::make_unique<SkeletalAttachmentAsset>();
        asset->attPath = "att";
        asset->attachmentInfoAsset = engine::MakeHandle(data_.get());
        if (withAtlas) asset->atlasAsset = engine::MakeHandle(atlasAsset_.get());
        return asset;
    }

    void SetType(const std::string& type) { data_->stringMap.push_back({"type", type}); }

    std::shared_ptr<sk::TextureAtlas> atlas_ = std::make_shared<sk::TextureAtlas>();
    std::unique_ptr<sk::AtlasAsset> atlasAsset_ = std::make_unique<sk::AtlasAsset>("atlas", atlas_);
    std::unique_ptr<AttachmentInfoAsset> data_ = std::make_unique<AttachmentInfoAsset>();
    ScopedLogCapture log_;
};

// ---- Every kind, with and without an atlas, at scale 1 and 0.5.

struct KindCase {
    const char* name;
    std::function<void(AttachmentInfoAsset&)> fill;
    std::function<void(const sk::Attachment&, float s, bool atlas)> check;
};

void ExpectFloats(const sk::SharedFloats& actual, const Floats& expected) {
    ASSERT_NE(actual, nullptr);
    EXPECT_EQ(*actual, expected);
}

Floats Times(Floats v, float s) {
    for (float& f : v) f *= s;
    return v;
}

const Floats kPlain{2, 4, 6, 8};

const KindCase kKinds[] = {
    {"region (no type)",
     [](AttachmentInfoAsset& d) {
         d.numberMap = {{"x", 10}, {"y", -4}, {"width", 64}, {"height", 16}, {"rotation", 30}, {"scaleX", 2}};
     },
     [](const sk::Attachment& a, float s, bool atlas) {
         auto& r = dynamic_cast<const sk::RegionAttachment&>(a);
         EXPECT_EQ(r.Path, "att");
         EXPECT_FLOAT_EQ(r.X, 10 * s);
         EXPECT_FLOAT_EQ(r.Y, -4 * s);
         EXPECT_FLOAT_EQ(r.Width, 64 * s);
         EXPECT_FLOAT_EQ(r.Height, 16 * s);
         EXPECT_FLOAT_EQ(r.Rotation, 30);
         EXPECT_FLOAT_EQ(r.ScaleX, 2);
         EXPECT_FLOAT_EQ(r.ScaleY, 1);
         EXPECT_EQ(r.Sequence, nullptr);
         EXPECT_EQ(r.Region != nullptr, atlas);
         // The geometry is derived from the region only when there is one.
         EXPECT_EQ(r.UVs[4], atlas ? 1.0f : 0.0f);
         EXPECT_EQ(r.Offset[0] != 0, atlas);
     }},
    {"mesh",
     [](AttachmentInfoAsset& d) {
         d.stringMap = {{"type", "mesh"}};
         d.numberMap = {{"width", 10}, {"height", 20}};
         d.numberArrayMap = {
             {"uvs", Array({0, 0, 1, 1})}, {"vertices", Array(kPlain)}, {"triangles", Array({0, 1, 2.9f})}};
     },
     [](const sk::Attachment& a, float s, bool atlas) {
         auto& m = dynamic_cast<const sk::MeshAttachment&>(a);
         EXPECT_EQ(m.Path, "att");
         EXPECT_FLOAT_EQ(m.Width, 10 * s);
         EXPECT_FLOAT_EQ(m.Height, 20 * s);
         EXPECT_EQ(m.WorldVerticesLength, 4);
         ExpectFloats(m.Vertices, Times(kPlain, s));
         EXPECT_FALSE(m.Bones.has_value());
         EXPECT_EQ(m.Triangles, (std::vector<int>{0, 1, 2}));
         ExpectFloats(m.RegionUVs, {0, 0, 1, 1});
         EXPECT_EQ(m.HullLength, 0);
         EXPECT_TRUE(m.Edges.empty());
         EXPECT_EQ(m.Region != nullptr, atlas);
         EXPECT_EQ(m.UVs, atlas ? (Floats{0.5f, 0, 1, 0.5f}) : Floats());
     }},
    {"bounding box",
     [](AttachmentInfoAsset& d) {
         d.stringMap = {{"type", "boundingbox"}};
         d.numberMap = {{"vertexCount", 2}};
         d.numberArrayMap = {{"vertices", Array(kPlain)}};
     },
     [](const sk::Attachment& a, float s, bool) {
         auto& b = dynamic_cast<const sk::BoundingBoxAttachment&>(a);
         EXPECT_EQ(b.WorldVerticesLength, 4);
         ExpectFloats(b.Vertices, Times(kPlain, s));
     }},
    {"path",
     [](AttachmentInfoAsset& d) {
         d.stringMap = {{"type", "Path"}};
         d.numberMap = {{"vertexCount", 2}};
         d.boolMap = {{"closed", true}};
         d.numberArrayMap = {{"vertices", Array(kPlain)}, {"lengths", Array({10, 20})}};
     },
     [](const sk::Attachment& a, float s, bool) {
         auto& p = dynamic_cast<const sk::PathAttachment&>(a);
         EXPECT_TRUE(p.Closed);
         EXPECT_TRUE(p.ConstantSpeed);
         EXPECT_EQ(p.WorldVerticesLength, 4);
         ExpectFloats(p.Vertices, Times(kPlain, s));
         ExpectFloats(p.Lengths, Times({10, 20}, s));  // lengths are distances: scaled with the vertices
     }},
    {"point",
     [](AttachmentInfoAsset& d) {
         d.stringMap = {{"type", "point"}};
         d.numberMap = {{"x", 10}, {"y", -4}, {"rotation", 30}};
     },
     [](const sk::Attachment& a, float s, bool) {
         auto& p = dynamic_cast<const sk::PointAttachment&>(a);
         EXPECT_FLOAT_EQ(p.X, 10 * s);
         EXPECT_FLOAT_EQ(p.Y, -4 * s);
         EXPECT_FLOAT_EQ(p.Rotation, 30);
     }},
    {"clipping",
     [](AttachmentInfoAsset& d) {
         d.stringMap = {{"type", "CLIPPING"}};
         d.numberMap = {{"vertexCount", 2}};
         d.numberArrayMap = {{"vertices", Array(kPlain)}};
     },
     [](const sk::Attachment& a, float s, bool) {
         auto& c = dynamic_cast<const sk::ClippingAttachment&>(a);
         EXPECT_EQ(c.WorldVerticesLength, 4);
         ExpectFloats(c.Vertices, Times(kPlain, s));
     }},
};

TEST_F(SkeletalAttachmentAssetTest, BuildsEveryKindWithAndWithoutAtlasAtEachScale) {
    for (const KindCase& kind : kKinds) {
        for (bool atlas : {true, false}) {
            for (float s : {1.0f, 0.5f}) {
                SCOPED_TRACE(std::string(kind.name) + (atlas ? " with atlas" : " without atlas") + " at " +
                             std::to_string(s));
                data_ = std::make_unique<AttachmentInfoAsset>();
                kind.fill(*data_);
                auto asset = NewAsset(atlas);
                auto attachment = asset->GetAttachment(s);
                ASSERT_NE(attachment, nullptr);
                EXPECT_EQ(attachment->Name(), "att");
                kind.check(*attachment, s, atlas);
            }
        }
    }
    EXPECT_EQ(log_.Count(engine::LogKind::Error), 0u);
}

TEST_F(SkeletalAttachmentAssetTest, EmptyDataIsA32By32RegionAtTheOrigin) {
    auto asset = NewAsset(false);
    auto region = std::dynamic_pointer_cast<sk::RegionAttachment>(asset->GetAttachment(0.5f));
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->X, 0);
    EXPECT_EQ(region->Y, 0);
    EXPECT_EQ(region->Width, 16);
    EXPECT_EQ(region->Height, 16);
    EXPECT_EQ(region->ScaleX, 1);
    EXPECT_EQ(region->ScaleY, 1);
    EXPECT_EQ(region->Rotation, 0);
    EXPECT_EQ(region->R, 1);  // colour left as the loader made it
    EXPECT_EQ(region->A, 1);
}

TEST_F(SkeletalAttachmentAssetTest, PlainVerticesAreScaledCopiesAndTheStoredDataStays) {
    SetType("boundingbox");
    data_->numberMap = {{"vertexCount", 1}};
    auto stored = Array({2, 4});
    data_->numberArrayMap = {{"vertices", stored}};

    auto half = NewAsset(false)->GetAttachment(0.5f);
    ExpectFloats(std::dynamic_pointer_cast<sk::VertexAttachment>(half)->Vertices, {1, 2});
    EXPECT_EQ(*stored, (Floats{2, 4}));
    auto again = NewAsset(false)->GetAttachment(0.5f);
    ExpectFloats(std::dynamic_pointer_cast<sk::VertexAttachment>(again)->Vertices, {1, 2});

    // At scale 1 the attachment shows the stored array itself.
    auto whole = std::dynamic_pointer_cast<sk::VertexAttachment>(NewAsset(false)->GetAttachment(1));
    EXPECT_EQ(whole->Vertices.get(), stored.get());
}

TEST_F(SkeletalAttachmentAssetTest, WeightedVerticesSplitIntoBonesAndWeights) {
    const struct {
        const char* what;
        int vertexCount;
        Floats vertices;
        float scale;
        std::vector<int> bones;
        Floats weights;
    } cases[] = {
        {"one bone", 1, {1, 3, 10, 20, 1}, 2, {1, 3}, {20, 40, 1}},
        {"two vertices, two bones and one",
         2,
         {2, 0, 1, 2, 0.25f, 5.9f, 3, 4, 0.75f, 1, 1, -1, -2, 1},
         0.5f,
         {2, 0, 5, 1, 1},
         {0.5f, 1, 0.25f, 1.5f, 2, 0.75f, -0.5f, -1, 1}},
        {"a vertex with no bones", 1, {0}, 1, {0}, {}},
        {"no vertices at all", 3, {}, 1, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data_ = std::make_unique<AttachmentInfoAsset>();
        SetType("clipping");
        data_->numberMap = {{"vertexCount", static_cast<float>(c.vertexCount)}};
        data_->numberArrayMap = {{"vertices", Array(c.vertices)}};
        auto clipping =
            std::dynamic_pointer_cast<sk::ClippingAttachment>(NewAsset(false)->GetAttachment(c.scale));
        ASSERT_NE(clipping, nullptr);
        EXPECT_EQ(clipping->WorldVerticesLength, c.vertexCount * 2);
        ASSERT_TRUE(clipping->Bones.has_value());
        EXPECT_EQ(*clipping->Bones, c.bones);
        ExpectFloats(clipping->Vertices, c.weights);
    }
}

TEST_F(SkeletalAttachmentAssetTest, BadVertexDataRaisesAndCachesNothing) {
    const struct {
        const char* what;
        Floats vertices;
        float vertexCount;
        bool isIndexError;  // else an argument error
    } cases[] = {
        {"group cut short", {1, 3, 10, 20}, 1, true},
        {"second group cut short", {1, 3, 10, 20, 1, 2, 0}, 4, true},
        {"huge bone count", {1e9f}, 2, true},
        {"negative bone count", {-1, 3, 10, 20, 1}, 2, false},
        {"negative vertex count", {1, 2}, -1, false},
        {"vertex count beyond the int range", {1, 2}, 3e9f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data_ = std::make_unique<AttachmentInfoAsset>();
        SetType("boundingbox");
        data_->numberMap = {{"vertexCount", c.vertexCount}};
        data_->numberArrayMap = {{"vertices", Array(c.vertices)}};
        auto asset = NewAsset(false);
        if (c.isIndexError) {
            EXPECT_THROW(asset->GetAttachment(1), SkeletalIndexError);
        } else {
            EXPECT_THROW(asset->GetAttachment(1), SkeletalArgumentError);
        }
        // Mend the data: the next call builds (nothing was cached by the failure).
        data_->numberMap = {{"vertexCount", 1}};
        data_->numberArrayMap = {{"vertices", Array({1, 2})}};
        EXPECT_NE(asset->GetAttachment(1), nullptr);
    }
}

TEST_F(SkeletalAttachmentAssetTest, TheFirstBuildIsKeptWhateverTheLaterScale) {
    data_->numberMap = {{"width", 10}};
    auto asset = NewAsset(true);
    auto first = asset->GetAttachment(1);
    auto second = asset->GetAttachment(0.5f);
    EXPECT_EQ(first, second);
    EXPECT_EQ(std::dynamic_pointer_cast<sk::RegionAttachment>(second)->Width, 10);
}

TEST_F(SkeletalAttachmentAssetTest, KindNamesAndKindsThatGiveNothing) {
    for (const char* mesh : {"Mesh", "mEsH", "MESH", "linkedmesh"}) {
        SCOPED_TRACE(mesh);
        data_ = std::make_unique<AttachmentInfoAsset>();
        SetType(mesh);
        data_->numberArrayMap = {
            {"uvs", Array({0, 0})}, {"vertices", Array({1, 1})}, {"triangles", Array({})}};
        EXPECT_NE(std::dynamic_pointer_cast<sk::MeshAttachment>(NewAsset(false)->GetAttachment(1)), nullptr);
    }

    data_ = std::make_unique<AttachmentInfoAsset>();
    SetType("sequence");
    auto asset = NewAsset(false);
    EXPECT_EQ(asset->GetAttachment(1), nullptr);

    data_ = std::make_unique<AttachmentInfoAsset>();
    SetType("foo");
    EXPECT_THROW(NewAsset(false)->GetAttachment(1), std::invalid_argument);
}

TEST_F(SkeletalAttachmentAssetTest, LinkedMeshParentAndClippingEndOnlyLog) {
    SetType("Linkedmesh");
    data_->stringMap.push_back({"parent", "body"});
    data_->numberArrayMap = {{"uvs", Array({0, 0})}, {"vertices", Array({1, 1})}, {"triangles", Array({})}};
    EXPECT_NE(std::dynamic_pointer_cast<sk::MeshAttachment>(NewAsset(false)->GetAttachment(1)), nullptr);

    data_ = std::make_unique<AttachmentInfoAsset>();
    SetType("clipping");
    data_->stringMap.push_back({"end", "hat"});
    data_->numberArrayMap = {{"vertices", Array({})}};
    EXPECT_NE(std::dynamic_pointer_cast<sk::ClippingAttachment>(NewAsset(false)->GetAttachment(1)), nullptr);

    const auto errors = log_.OfKind(engine::LogKind::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].text, "linkedMesh not supported");
    EXPECT_EQ(errors[1].text, "Clipping attachment not supported");
}

TEST_F(SkeletalAttachmentAssetTest, MeshHullEdgesAndMissingArrays) {
    SetType("mesh");
    data_->numberMap = {{"hull", 4}};
    data_->numberArrayMap = {{"uvs", Array({0, 0, 1, 1})},
                             {"vertices", Array({1, 2, 3, 4})},
                             {"triangles", Array({0, 1, 0})},
                             {"edges", Array({0, 2, 2.5f, 0})}};
    auto mesh = std::dynamic_pointer_cast<sk::MeshAttachment>(NewAsset(false)->GetAttachment(1));
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->HullLength, 8);
    EXPECT_EQ(mesh->Edges, (std::vector<int>{0, 2, 2, 0}));

    data_->numberMap = {{"hull", -1}};
    EXPECT_THROW(NewAsset(false)->GetAttachment(1), SkeletalArgumentError);

    for (const char* missing : {"uvs", "vertices", "triangles"}) {
        SCOPED_TRACE(missing);
        data_->numberMap.clear();
        std::erase_if(data_->numberArrayMap, [&](const auto& kvp) { return kvp.key == missing; });
        EXPECT_THROW(NewAsset(false)->GetAttachment(1), SkeletalKeyNotFoundError);
        data_->numberArrayMap = {
            {"uvs", Array({0, 0, 1, 1})}, {"vertices", Array({1, 2, 3, 4})}, {"triangles", Array({0, 1, 0})}};
    }

    data_->numberArrayMap = {{"uvs", nullptr}, {"vertices", Array({})}, {"triangles", Array({})}};
    EXPECT_THROW(NewAsset(false)->GetAttachment(1), SkeletalNullError);

    data_ = std::make_unique<AttachmentInfoAsset>();
    SetType("path");
    data_->numberArrayMap = {{"vertices", Array({})}};
    EXPECT_THROW(NewAsset(false)->GetAttachment(1), SkeletalKeyNotFoundError);  // no "lengths"
}

TEST_F(SkeletalAttachmentAssetTest, SequencesAreReadAndKept) {
    data_->numberDicMap = {{"sequence", {{"count", 2}, {"digits", 1}}}};
    auto region = std::dynamic_pointer_cast<sk::RegionAttachment>(NewAsset(true)->GetAttachment(1));
    ASSERT_NE(region, nullptr);
    ASSERT_NE(region->Sequence, nullptr);
    EXPECT_EQ(region->Sequence->Count(), 2);
    EXPECT_EQ(region->Sequence->Start, 1);
    EXPECT_EQ(region->Sequence->Digits, 1);
    EXPECT_EQ(region->Sequence->SetupIndex, 0);
    ASSERT_NE(region->Region, nullptr);
    EXPECT_EQ(region->Region->name, "att1");  // the atlas loader resolved the frames

    data_->numberDicMap = {{"sequence", {{"start", 3}}}};
    try {
        NewAsset(false)->GetAttachment(1);
        ADD_FAILURE() << "no error";
    } catch (const SkeletalArgumentError& e) {
        EXPECT_STREQ(e.what(), "Named value not found: count");
    }
    data_->numberDicMap = {{"sequence", {{"count", -2}}}};
    EXPECT_THROW(NewAsset(false)->GetAttachment(1), SkeletalArgumentError);

    const std::map<std::string, float> full{{"count", 4.7f}, {"start", 0}, {"digits", 3}, {"setup", 2}};
    auto sequence = SkeletalAttachmentAsset::ReadSequence(&full);
    EXPECT_EQ(sequence->Count(), 4);
    EXPECT_EQ(sequence->Start, 0);
    EXPECT_EQ(sequence->Digits, 3);
    EXPECT_EQ(sequence->SetupIndex, 2);
    EXPECT_EQ(SkeletalAttachmentAsset::ReadSequence(nullptr), nullptr);
}

TEST_F(SkeletalAttachmentAssetTest, AtlasChoiceAndMissingRegions) {
    // The atlas has no region "other": the atlas loader gives none, and the next call tries again.
    auto asset = NewAsset(true);
    asset->attPath = "other";
    EXPECT_EQ(asset->GetAttachment(1), nullptr);
    atlas_->AddRegion({"other", 0, 0, 1, 1, 8, 8});
    auto built = std::dynamic_pointer_cast<sk::RegionAttachment>(asset->GetAttachment(1));
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->Region->name, "other");

    // An atlas asset without an atlas, or one that is gone, means no regions at all.
    atlasAsset_->SetAtlas(nullptr);
    auto noAtlas = std::dynamic_pointer_cast<sk::RegionAttachment>(NewAsset(true)->GetAttachment(1));
    ASSERT_NE(noAtlas, nullptr);
    EXPECT_EQ(noAtlas->Region, nullptr);
    atlasAsset_->SetAtlas(atlas_);
    auto orphan = NewAsset(true);
    atlasAsset_.reset();
    auto dead = std::dynamic_pointer_cast<sk::RegionAttachment>(orphan->GetAttachment(1));
    ASSERT_NE(dead, nullptr);
    EXPECT_EQ(dead->Region, nullptr);
}

TEST_F(SkeletalAttachmentAssetTest, NoDataAssetRaises) {
    auto asset = NewAsset(false);
    data_.reset();
    EXPECT_THROW(asset->GetAttachment(1), SkeletalNullError);
    SkeletalAttachmentAsset never;
    EXPECT_THROW(never.GetAttachment(1), SkeletalNullError);
}

// ---- Colours

TEST_F(SkeletalAttachmentAssetTest, ColourTextsTintRegionsAndMeshes) {
    data_->stringMap = {{"color", "ff000080"}};
    auto region = std::dynamic_pointer_cast<sk::RegionAttachment>(NewAsset(false)->GetAttachment(1));
    EXPECT_EQ(region->R, 1);
    EXPECT_EQ(region->G, 0);
    EXPECT_EQ(region->B, 0);
    EXPECT_FLOAT_EQ(region->A, 128.0f / 255.0f);

    data_->stringMap = {{"type", "mesh"}, {"color", "00FF00ffTAIL"}};
    data_->numberArrayMap = {{"uvs", Array({})}, {"vertices", Array({})}, {"triangles", Array({})}};
    auto mesh = std::dynamic_pointer_cast<sk::MeshAttachment>(NewAsset(false)->GetAttachment(1));
    EXPECT_EQ(mesh->R, 0);
    EXPECT_EQ(mesh->G, 1);
    EXPECT_EQ(mesh->A, 1);

    data_->stringMap = {{"color", "ff00zz80"}};
    auto asset = NewAsset(false);
    EXPECT_THROW(asset->GetAttachment(1), SkeletalFormatError);
    data_->stringMap = {{"color", "ff00ff80"}};
    EXPECT_NE(asset->GetAttachment(1), nullptr);
}

TEST(ToColorTest, ReadsPairsStrictly) {
    EXPECT_EQ(SkeletalAttachmentAsset::ToColor("00ff7f", 1, 6), 1.0f);
    EXPECT_FLOAT_EQ(SkeletalAttachmentAsset::ToColor("00ff7f", 2, 6), 127.0f / 255.0f);
    EXPECT_FLOAT_EQ(SkeletalAttachmentAsset::ToColor("aBcDeF01", 1, 8), 0xCD / 255.0f);
    EXPECT_EQ(SkeletalAttachmentAsset::ToColor("000000ffzz", 3, 8),
              1.0f);  // longer texts: extra characters ignored

    for (const char* bad : {"+f000000", " f000000", "0x000000", "f-000000",
                            "\xc3\xa9"
                            "0000000"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(SkeletalAttachmentAsset::ToColor(bad, 0, 8), SkeletalFormatError);
    }
    EXPECT_THROW(SkeletalAttachmentAsset::ToColor("ffffffff", 4, 8), SkeletalArgumentError);
    EXPECT_THROW(SkeletalAttachmentAsset::ToColor("ffffffff", -1, 8), SkeletalArgumentError);

    try {
        SkeletalAttachmentAsset::ToColor("ff00008", 0, 8);
        ADD_FAILURE() << "no error";
    } catch (const SkeletalArgumentError& e) {
        EXPECT_STREQ(e.what(), "Color hexadecimal length must be 8, received: ff00008");
        EXPECT_EQ(e.ParamName(), "hexString");
    }
}

// ---- Readers

TEST(TypedReadersTest, DefaultsTruncationAndMissingNames) {
    const std::map<std::string, float> numbers{
        {"a", 2.9f}, {"b", -2.9f}, {"nan", std::nanf("")}, {"big", 1e20f}, {"small", -1e20f}};
    EXPECT_EQ(SkeletalAttachmentAsset::GetFloat(numbers, "a", 7), 2.9f);
    EXPECT_EQ(SkeletalAttachmentAsset::GetFloat(numbers, "z", 7), 7);
    EXPECT_EQ(SkeletalAttachmentAsset::GetInt(numbers, "a", 7), 2);
    EXPECT_EQ(SkeletalAttachmentAsset::GetInt(numbers, "b"), -2);
    EXPECT_EQ(SkeletalAttachmentAsset::GetInt(numbers, "nan"), 0);
    EXPECT_EQ(SkeletalAttachmentAsset::GetInt(numbers, "big"), std::numeric_limits<int>::max());
    EXPECT_EQ(SkeletalAttachmentAsset::GetInt(numbers, "small"), std::numeric_limits<int>::min());
    EXPECT_EQ(SkeletalAttachmentAsset::GetInt(numbers, "z", 7), 7);
    try {
        SkeletalAttachmentAsset::GetInt(numbers, "z");
        ADD_FAILURE() << "no error";
    } catch (const SkeletalArgumentError& e) {
        EXPECT_STREQ(e.what(), "Named value not found: z");
    }

    const std::map<std::string, std::string> texts{{"t", "x"}};
    EXPECT_EQ(SkeletalAttachmentAsset::GetString(texts, "t", "d"), "x");
    EXPECT_EQ(SkeletalAttachmentAsset::GetString(texts, "u", "d"), "d");
    const std::map<std::string, bool> flags{{"f", false}};
    EXPECT_EQ(SkeletalAttachmentAsset::GetBoolean(flags, "f", true), false);
    EXPECT_EQ(SkeletalAttachmentAsset::GetBoolean(flags, "g", true), true);

    auto stored = Array({1.5f, -1.5f});
    const std::map<std::string, AttachmentInfo::FloatArray> arrays{{"v", stored}};
    EXPECT_EQ(SkeletalAttachmentAsset::GetFloatArray(arrays, "v", 3), stored);  // the array itself, unscaled
    EXPECT_EQ(SkeletalAttachmentAsset::GetIntArray(arrays, "v"), (std::vector<int>{1, -1}));
    EXPECT_THROW(SkeletalAttachmentAsset::GetFloatArray(arrays, "w", 1), SkeletalKeyNotFoundError);
    EXPECT_THROW(SkeletalAttachmentAsset::GetIntArray(arrays, "w"), SkeletalKeyNotFoundError);
}

TEST(LooseReadersTest, ExactKindsOnly) {
    using engine::Value;
    using engine::ValueList;
    const engine::ValueMap map{
        {"f", Value(2.75f)},
        {"i", Value(std::int32_t{2})},
        {"d", Value(2.5)},
        {"b", Value(true)},
        {"t", Value("text")},
        {"n", Value()},
        {"list", Value(ValueList{Value(1.5f), Value(-2.5f)})},
        {"mixed", Value(ValueList{Value(1.5f), Value(std::int32_t{2})})},
    };
    EXPECT_EQ(SkeletalAttachmentAsset::GetFloat(map, "f", 0), 2.75f);
    EXPECT_EQ(SkeletalAttachmentAsset::GetFloat(map, "none", 9), 9);
    EXPECT_EQ(SkeletalAttachmentAsset::GetInt(map, "f", 0), 2);
    EXPECT_EQ(SkeletalAttachmentAsset::GetInt(map, "f"), 2);
    EXPECT_EQ(SkeletalAttachmentAsset::GetInt(map, "none", 9), 9);
    EXPECT_EQ(SkeletalAttachmentAsset::GetBoolean(map, "b", false), true);
    EXPECT_EQ(SkeletalAttachmentAsset::GetString(map, "t", ""), "text");
    EXPECT_EQ(SkeletalAttachmentAsset::GetString(map, "none", "d"), "d");
    EXPECT_EQ(SkeletalAttachmentAsset::GetFloatArray(map, "list", 1), (Floats{1.5f, -2.5f}));
    EXPECT_EQ(SkeletalAttachmentAsset::GetFloatArray(map, "list", 2), (Floats{3, -5}));
    EXPECT_EQ(SkeletalAttachmentAsset::GetIntArray(map, "list"), (std::vector<int>{1, -2}));
    EXPECT_THROW(SkeletalAttachmentAsset::GetInt(map, "none"), SkeletalArgumentError);
    EXPECT_THROW(SkeletalAttachmentAsset::GetFloatArray(map, "none", 1), SkeletalKeyNotFoundError);
    EXPECT_THROW(SkeletalAttachmentAsset::GetIntArray(map, "none"), SkeletalKeyNotFoundError);

    // Another kind than the one asked for is a cast error, null a null error.
    EXPECT_THROW(SkeletalAttachmentAsset::GetFloat(map, "i", 0), SkeletalCastError);
    EXPECT_THROW(SkeletalAttachmentAsset::GetFloat(map, "d", 0), SkeletalCastError);
    EXPECT_THROW(SkeletalAttachmentAsset::GetInt(map, "i", 0), SkeletalCastError);
    EXPECT_THROW(SkeletalAttachmentAsset::GetBoolean(map, "t", false), SkeletalCastError);
    EXPECT_THROW(SkeletalAttachmentAsset::GetString(map, "f", ""), SkeletalCastError);
    EXPECT_THROW(SkeletalAttachmentAsset::GetFloatArray(map, "t", 1), SkeletalCastError);
    EXPECT_THROW(SkeletalAttachmentAsset::GetFloatArray(map, "mixed", 1), SkeletalCastError);
    EXPECT_THROW(SkeletalAttachmentAsset::GetString(map, "n", ""), SkeletalNullError);
}

}  // namespace
