#include "host/ContentPacker.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fixtures/ScopedTempDir.h"
#include "fixtures/StartupEnvironment.h"
#include "platform/core/Crypto.h"
#include "foundation/JsonData.h"
#include "foundation/JsonReader.h"
#include "foundation/NetUtils.h"
#include "foundation/TUtilityBase.h"
#include "launcher/ZipUnpacker.h"
#include "platform/assets/ContentCatalog.h"

using host::ContentPacker;
using host::PackError;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }
std::string ToText(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }
std::string Hash(std::string_view data) { return crypto::ToHexLower(crypto::Sha256(data)); }

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

JsonData ParseJson(const std::string& text) {
    JsonReader reader(text);
    return JsonData::Read(reader);
}

// Every regular file below root, relative, sorted.
std::vector<std::string> FilesBelow(const fs::path& root) {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) out.push_back(fs::relative(e.path(), root).string());
    std::sort(out.begin(), out.end());
    return out;
}

class ContentPackerTest : public ::testing::Test {
protected:
    ContentPackerTest() {
        keyFile = dir.Path() / "keys/module.key";
        publicKey = ContentPacker::MakeKeyPair(keyFile, dir.Path() / "keys/module.pub", false);
        privateKey = ContentPacker::ReadPrivateKey(keyFile);
        settings.appHost = "127.0.0.1:8080";
        settings.version = "1.0.3";
        settings.bundleVersion = "1";
        settings.metaVersion = "1.5";
        settings.logicVersion = "2";
        settings.channelGroup = 7;
        settings.identifier = "com.example.packed";
        // A module-like library image of a few pages, so that both scrambler passes touch it.
        for (std::size_t i = 0; i < 3 * 4096 + 17; ++i) input.module.push_back(static_cast<std::uint8_t>(i * 7 + 3));
        input.metadata = ToBytes("metadata bytes");
        input.bundles = {{"ui.bundle", ToBytes("ui bytes")}, {"fx.bundle", ToBytes("fx bytes")}};
    }

    host::PackResult Pack() { return ContentPacker::Pack(settings, input, privateKey, out); }

    ScopedTempDir dir{"packer"};
    fs::path keyFile;
    std::string publicKey;
    std::string privateKey;
    fs::path out = dir.Path() / "out";
    host::PackSettings settings;
    host::PackInput input;
};

}  // namespace

TEST_F(ContentPackerTest, KeygenWritesAPrivateKeyOnlyTheOwnerCanReadAndNeverReplacesItUnasked) {
    struct stat st{};
    ASSERT_EQ(::stat(keyFile.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(privateKey.size(), 32u);
    EXPECT_EQ(crypto::Base64Encode(crypto::Ed25519PublicFromPrivate(privateKey)), publicKey);
    EXPECT_EQ(ReadFile(dir.Path() / "keys/module.pub"), publicKey + "\n");

    EXPECT_THROW(ContentPacker::MakeKeyPair(keyFile, dir.Path() / "other.pub", false), PackError);
    EXPECT_EQ(ContentPacker::ReadPrivateKey(keyFile), privateKey) << "the refused keygen kept the old key";
    EXPECT_FALSE(fs::exists(dir.Path() / "other.pub"));

    const std::string replaced = ContentPacker::MakeKeyPair(keyFile, dir.Path() / "keys/module.pub", true);
    EXPECT_NE(replaced, publicKey);
    ASSERT_EQ(::stat(keyFile.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(FilesBelow(dir.Path() / "keys"), (std::vector<std::string>{"module.key", "module.pub"})) << "no temporary left";

    for (const char* bad : {"", "not base64 at all!", "AAAA"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ContentPacker::ReadPrivateKey(dir.Write("bad.key", bad)), PackError);
    }
}

TEST_F(ContentPackerTest, ThePackedTreeCarriesTheSignedDigestsOfWhatItServes) {
    const host::PackResult r = Pack();
    const fs::path self = out / "server/Android/1.0.3/Self";
    EXPECT_EQ(r.versionRoot, self);
    EXPECT_EQ(FilesBelow(out / "server"),
              (std::vector<std::string>{"Android/1.0.3/Self/AppInfo.html", "Android/1.0.3/Self/Dll/l.bytes",
                                        "Android/1.0.3/Self/Dll/metadata", "Android/Assets/fx.bundle",
                                        "Android/Assets/main.catalog", "Android/Assets/main.hash",
                                        "Android/Assets/ui.bundle"}));

    // The app information: signed string values, checked here from the files alone.
    const JsonData info = ParseJson(ReadFile(self / "AppInfo.html"));
    ASSERT_TRUE(info.IsObject());
    EXPECT_EQ(info.Keys(), (std::vector<std::string>{"Version", "BundleVersion", "MetaVersion", "LogicVersion", "LogicHash",
                                                     "ModuleHash", "MetaHash", "Sign"}));
    std::string signedText;
    for (const char* key : {"Version", "BundleVersion", "MetaVersion", "LogicVersion", "LogicHash", "ModuleHash", "MetaHash"}) {
        ASSERT_TRUE(info[key].IsString()) << key;
        signedText += (signedText.empty() ? "" : "|") + std::string(info[key]);
    }
    EXPECT_EQ(signedText, r.signedText);
    EXPECT_EQ(std::string(info["MetaVersion"]), "1.5") << "versions stand as given";

    const JsonData appSetting = ParseJson(ReadFile(out / "package/resources/Data/Android/AppSetting.txt"));
    const std::string packagedKey = crypto::Base64Decode(std::string(appSetting["ModulePublicKey"]));
    const std::string signature = crypto::Base64Decode(std::string(info["Sign"]));
    EXPECT_TRUE(crypto::Ed25519Verify(packagedKey, signedText, signature));
    EXPECT_FALSE(crypto::Ed25519Verify(packagedKey, signedText + "x", signature));

    // The digests match the files; the archive unpacks to the scrambled module, which
    // unscrambles to the library.
    const std::string archive = ReadFile(self / "Dll/l.bytes");
    EXPECT_EQ(std::string(info["LogicHash"]), Hash(archive));
    EXPECT_EQ(ReadFile(self / "Dll/metadata"), "metadata bytes");
    EXPECT_EQ(std::string(info["MetaHash"]), Hash("metadata bytes"));
    const fs::path unpacked = dir.Path() / "unpacked";
    ZipUnpacker::Unpack(ToBytes(archive), unpacked);
    EXPECT_EQ(FilesBelow(unpacked), (std::vector<std::string>{"l"}));
    const std::string moduleFile = ReadFile(unpacked / "l");
    EXPECT_EQ(std::string(info["ModuleHash"]), Hash(moduleFile));
    EXPECT_NE(moduleFile, ToText(input.module)) << "the archive holds the scrambled module";
    Bytes restored = ToBytes(moduleFile);
    TUtilityBase::EncryptDll(restored);
    EXPECT_EQ(restored, input.module);

    // The asset catalogs: the server's lists the bundles in the preload group; the
    // package's built-in one is empty, and both hash files match their catalogs.
    const std::string served = ReadFile(out / "server/Android/Assets/main.catalog");
    EXPECT_EQ(ReadFile(out / "server/Android/Assets/main.hash"), Hash(served));
    const engine::ContentCatalog catalog = engine::ContentCatalog::Parse(served);
    ASSERT_EQ(catalog.LocationsOf("KROP").size(), 2u);
    EXPECT_EQ(catalog.LocationsOf("KROP")[0].Dependencies()[0].sha256, Hash("ui bytes"));
    EXPECT_EQ(ReadFile(out / "server/Android/Assets/fx.bundle"), "fx bytes");
    const fs::path content = out / "package/assets/content";
    EXPECT_TRUE(engine::ContentCatalog::Parse(ReadFile(content / "main.catalog")).Bundles().empty());
    EXPECT_EQ(ReadFile(content / "main.hash"), Hash(ReadFile(content / "main.catalog")));
    EXPECT_EQ(ReadFile(content / "settings.txt"), "content-settings 1\nremote\thttp://127.0.0.1:8080/Android/Assets\ncatalog\tmain\n");

    // The package's settings.
    EXPECT_EQ(ReadFile(out / "package/assets/Android/AppChannelSetting.cfg"), "{\"ChannelGroup\":7}");
    EXPECT_EQ(appSetting.Keys(), (std::vector<std::string>{"AppHost", "Version", "LogicVersion", "ModulePublicKey"}));
    EXPECT_EQ(std::string(appSetting["AppHost"]), "127.0.0.1:8080");
    EXPECT_EQ(std::string(appSetting["Version"]), "1.0.3");
    EXPECT_EQ(std::string(appSetting["LogicVersion"]), "2") << "the package's module version defaults to the server's";
    EXPECT_EQ(ReadFile(out / "package/resources/Data/t.txt").size(), 64u);
    EXPECT_EQ(ReadFile(out / "package/identifier.txt"), "com.example.packed\n");
}

TEST_F(ContentPackerTest, ThePrivateKeyAppearsNowhereInTheOutput) {
    Pack();
    const std::string keyText = ReadFile(keyFile);
    const std::string keyBase64 = crypto::Base64Encode(privateKey);
    for (const std::string& file : FilesBelow(out)) {
        SCOPED_TRACE(file);
        const std::string data = ReadFile(out / file);
        EXPECT_EQ(data.find(privateKey), std::string::npos);
        EXPECT_EQ(data.find(keyBase64), std::string::npos);
    }
    EXPECT_NE(keyText.find(keyBase64), std::string::npos) << "the key file holds the key in base64";
}

TEST_F(ContentPackerTest, EncipheredAppInformationDeciphersToThePlainText) {
    settings.encipherAppInfo = true;
    settings.verJump = "1.0.5";
    settings.packageLogicVersion = "1";
    const host::PackResult r = Pack();
    Bytes body = ToBytes(ReadFile(r.versionRoot / "AppInfo.html"));
    EXPECT_NE(ToText(body), r.appInfoText);
    NetUtils::DecryptBytesAlt(body);
    EXPECT_EQ(ToText(body), r.appInfoText);

    // "VerJump" is signed after the digests.
    const JsonData info = ParseJson(r.appInfoText);
    EXPECT_EQ(std::string(info["VerJump"]), "1.0.5");
    EXPECT_TRUE(r.signedText.ends_with("|" + r.metaHash + "|1.0.5"));
    EXPECT_TRUE(crypto::Ed25519Verify(crypto::Base64Decode(publicKey), r.signedText,
                                      crypto::Base64Decode(std::string(info["Sign"]))));
    EXPECT_EQ(std::string(ParseJson(ReadFile(out / "package/resources/Data/Android/AppSetting.txt"))["LogicVersion"]), "1");
}

TEST_F(ContentPackerTest, ASecondPackKeepsOtherVersionsAndTheClientKeyInput) {
    settings.version = "1.0.5";
    Pack();
    const std::string clientKeyInput = ReadFile(out / "package/resources/Data/t.txt");
    settings.version = "1.0.3";
    settings.verJump = "1.0.5";
    Pack();
    EXPECT_TRUE(fs::exists(out / "server/Android/1.0.5/Self/AppInfo.html"));
    EXPECT_TRUE(fs::exists(out / "server/Android/1.0.3/Self/AppInfo.html"));
    EXPECT_EQ(ReadFile(out / "package/resources/Data/t.txt"), clientKeyInput);
}

TEST_F(ContentPackerTest, SettingsTheShellWouldRefuseAreRefusedBeforeAnythingIsWritten) {
    struct Case {
        const char* what;
        void (*change)(host::PackSettings&, host::PackInput&);
    };
    const Case cases[] = {
        {"version with a slash", [](host::PackSettings& s, host::PackInput&) { s.version = "1/2"; }},
        {"version ..", [](host::PackSettings& s, host::PackInput&) { s.version = ".."; }},
        {"empty version", [](host::PackSettings& s, host::PackInput&) { s.version = ""; }},
        {"VerJump outside the path", [](host::PackSettings& s, host::PackInput&) { s.verJump = "../1.0.4"; }},
        {"bundle version not a number", [](host::PackSettings& s, host::PackInput&) { s.bundleVersion = "one"; }},
        {"logic version NaN", [](host::PackSettings& s, host::PackInput&) { s.logicVersion = "NaN"; }},
        {"package logic version not a number", [](host::PackSettings& s, host::PackInput&) { s.packageLogicVersion = "x"; }},
        {"host with a path", [](host::PackSettings& s, host::PackInput&) { s.appHost = "example.com/evil?"; }},
        {"no host", [](host::PackSettings& s, host::PackInput&) { s.appHost = ""; }},
        {"identifier with a query", [](host::PackSettings& s, host::PackInput&) { s.identifier = "com.game&x=1"; }},
        {"empty module", [](host::PackSettings&, host::PackInput& i) { i.module.clear(); }},
        {"bundle name leaving the folder", [](host::PackSettings&, host::PackInput& i) { i.bundles.push_back({"../x", {}}); }},
        {"duplicate bundle", [](host::PackSettings&, host::PackInput& i) { i.bundles.push_back({"ui.bundle", {}}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::PackSettings s = settings;
        host::PackInput i = input;
        c.change(s, i);
        EXPECT_THROW(ContentPacker::Pack(s, i, privateKey, out), PackError);
        EXPECT_FALSE(fs::exists(out));
    }
    EXPECT_THROW(ContentPacker::Pack(settings, input, "short key", out), PackError);
}

// The packed output, served as it lies, passes the real profile and asset loaders: the
// signature, the public key, the paths and the catalogs fit what the shell reads.
class PackedContentStartupTest : public StartupEnvironment {
protected:
    void PackAndUse(bool encipher) {
        const fs::path out = root.Path() / "packed";
        ContentPacker::MakeKeyPair(root.Path() / "k.key", root.Path() / "k.pub", false);
        host::PackSettings settings;
        settings.appHost = server.Host();
        settings.version = "2.0";
        settings.logicVersion = "3";
        settings.encipherAppInfo = encipher;
        host::PackInput input;
        input.module = ToBytes("module bytes");
        input.metadata = ToBytes("meta");
        input.bundles = {{"a.bundle", ToBytes("aaa")}, {"b.bundle", ToBytes("bb")}};
        ContentPacker::Pack(settings, input, ContentPacker::ReadPrivateKey(root.Path() / "k.key"), out);

        engine::AppFacts::SetPackagePath((out / "package").string());
        engine::AppFacts::SetResourcesRoot((out / "package/resources").string());
        bridge = engine::HostJavaBackend::CreateWithPlugins({(out / "package/assets").string(), "pkg"});
        engine::JavaBridge::SetCurrent(bridge);
        // Only the packed files: the fixture's own asset content would shadow them.
        for (const char* file : {"main.catalog", "main.hash", "ui.bundle", "fx.bundle"})
            server.Remove(std::string(kAssetFolder) + "/" + file);
        server.ServeFolder(out / "server");
        if (encipher) MainDef::appInfoType = AppInfoType::Encoding;
    }

    void RunProfileAndAssets() {
        engine::SceneObject* obj = world.CreateObject("Launcher");
        auto* assetLoader = obj->AddComponent<HotAssetLoader>();
        obj->AddComponent<ProfileLoader>()->Load([this, assetLoader] { assetLoader->Load([this] { ++done; }); });
        ASSERT_TRUE(RunUntil([&] { return done > 0 || State().boxShown; }));
        ASSERT_EQ(done, 1) << State().desc;

        const engine::Value* logicVersion = ProfileLoader::appInfoKey2Value().Find("LogicVersion");
        ASSERT_NE(logicVersion, nullptr);
        EXPECT_EQ(logicVersion->AsText(), "3");
        EXPECT_EQ(Requests().front(), "/Android/2.0/Self/AppInfo.html?S");
        const auto& assetSystem = engine::AssetSystem::Current();
        EXPECT_TRUE(assetSystem.CachedBundlePath({"a.bundle", 3, AssetContent::HashOf("aaa")}).has_value());
        EXPECT_TRUE(assetSystem.CachedBundlePath({"b.bundle", 2, AssetContent::HashOf("bb")}).has_value());
        EXPECT_EQ(engine::SettingsStore::GetFloat("BundleVersion", 0), 1.0f);
    }

    int done = 0;
};

TEST_F(PackedContentStartupTest, PlainAppInformationIsAccepted) {
    PackAndUse(false);
    RunProfileAndAssets();
}

TEST_F(PackedContentStartupTest, EncipheredAppInformationIsAccepted) {
    PackAndUse(true);
    RunProfileAndAssets();
}
