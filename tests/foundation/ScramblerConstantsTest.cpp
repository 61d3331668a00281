// Golden values of the fixed tables and scrambler constants. They are part of the data
// format shared with the content packer: a change here means every scrambled module and
// enciphered app information already shipped becomes unreadable. Never update these values
// to make a failing test pass.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Crypto.h"
#include "foundation/ScramblerConstants.h"
#include "foundation/SubstitutionTables.h"
#include "foundation/TClassEx.h"
#include "foundation/TUtilityBase.h"

namespace {

std::string Digest(const void* bytes, std::size_t size) {
    return crypto::ToHexLower(crypto::Sha256(std::string_view(static_cast<const char*>(bytes), size)));
}

TEST(ScramblerConstantsTest, EncryptDllConstants) {
    using namespace scrambler;
    const int64_t values[] = {kPrefixCap,     kPrefixModA,  kPrefixModB, kSparseThreshold,
                              kSparseDivisor, kSparseCount, kOffsetMod,  kPositionMask,
                              kStep,          kSparseMod};
    const int64_t golden[] = {4096, 251, 239, 1048576, 96, 12289, 37, 0x35, 80, 241};
    for (std::size_t i = 0; i < std::size(golden); ++i) EXPECT_EQ(values[i], golden[i]) << i;
    EXPECT_EQ(kModBound, 1021);
}

TEST(ScramblerConstantsTest, Tables) {
    EXPECT_EQ(Digest(substitution::kEncryptKeys.data(), 256),
              "f247b7fb237948183fdcc3947964e035581b10fe51b6f2a426930249c8195e42");
    EXPECT_EQ(Digest(substitution::kEncryptKeysAlt.data(), 256),
              "ae5f7c0ef17f40447c976d902f6047b850fc7a2ba0a334e5f76e7047f8064236");
    std::string mods;
    for (uint16_t m : scrambler::kEncryptMods) {
        mods.push_back(static_cast<char>(m & 0xFF));
        mods.push_back(static_cast<char>(m >> 8));
    }
    EXPECT_EQ(Digest(mods.data(), mods.size()),
              "b3404eeaebda5aa305c2f680d43101c9d14273de39929ea57cdfff40031a1550");
    EXPECT_EQ(substitution::kEncryptKeys[0], 0x6A);
    EXPECT_EQ(substitution::kEncryptKeysAlt[255], 0xE3);
}

TEST(ScramblerConstantsTest, EncryptDllOutputs) {
    struct Case {
        std::size_t length;
        const char* digest;
    };
    const Case cases[] = {
        {1, "6e340b9cffb37a989ca544e6bb780a2c78901d3fb33738768511a30617afa01d"},
        {97, "a7b3830ffab0f2bbabbef6df0b169a7917008bf238880bbf8c20b8e000077312"},
        {4096, "150ed6bc1fb1c229a038904161c8e3c78efa28dfb1cfd3a40bf6fcf252e76614"},
        {4097, "0350932b403e3b2a301d0d88e5d6f3b426bc9e57d70c765f5acdd2f787044fc8"},
        {100000, "28fe93e3fe3f94882f348b04e6a2aa430926e29b9385df8ca8013a875802f955"},
        {1048576, "36468c9babc719f2ed8b2497cd03c29e587e14115ba8e025604b9f337b8eeaa1"},
        {3000000, "dc4d31302f05e195357cfb1b62e0cd109381124c44471b7ae78f5fd5b3d04055"},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> zeros(c.length, 0);
        TUtilityBase::EncryptDll(zeros);
        EXPECT_EQ(Digest(zeros.data(), zeros.size()), c.digest) << c.length;
    }
}

TEST(ScramblerConstantsTest, ToEncStringOutput) {
    EXPECT_EQ(crypto::ToHexLower(TClassEx::ToEncString("Golden text 金", 3)),
              "ed96a7e9a387e3b1b6e99297e1a6bee39ebbeaa590e6ab91e4a99be9b8b9e5b58ee6acbcec849e");
}

}  // namespace
