#pragma once
// The content packer: from a gameplay-module library, the settings and the signing key it
// builds a content server tree and the matching package folder that the start-up chain
// reads, and it makes the Ed25519 key pair that signs the app information.
//
// Layout written below the output folder (platform "Android", channel "Self"):
//   server/Android/{Version}/Self/AppInfo.html      signed app information, plain or enciphered
//   server/Android/{Version}/Self/Dll/l.bytes       ZIP with the entry "l": the scrambled module
//   server/Android/{Version}/Self/Dll/metadata      the supplementary metadata, as given
//   server/Android/Assets/main.catalog, main.hash   the server's asset catalog
//   server/Android/Assets/{bundle}                  the asset bundles (label "KROP")
//   package/assets/Android/AppChannelSetting.cfg    {"ChannelGroup":N}
//   package/assets/content/settings.txt, main.*     asset settings and the built-in (empty) catalog
//   package/resources/Data/Android/AppSetting.txt   "AppHost", "Version", "LogicVersion", "ModulePublicKey"
//   package/resources/Data/t.txt                    input of the client key (kept when present)
//   package/identifier.txt                          the app's identifier
// Other versions already in the server tree stay, so a "VerJump" target can be packed into
// the same folder first. Every file is written whole (temporary file, then rename), and the
// app information last, so a server reading the tree meanwhile never offers files that are
// not there yet. The private key is read from its file and used to sign; it is never
// written below the output folder or printed.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

// Every refusal of the packer: bad settings or input, a key file that is not a key, a
// file that cannot be written. The message never holds key material.
struct PackError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Version texts go into the app information exactly as given (they are what is signed).
struct PackSettings {
    std::string appHost;        // "127.0.0.1:8080": host and optional port of the content server
    std::string version;        // "Version" of the package and of the server
    std::string bundleVersion = "1";
    std::string metaVersion = "1";
    std::string logicVersion = "1";  // the server's gameplay-module version
    // The package's "LogicVersion"; empty: the server's, so that a second start finds the
    // unpacked module and loads it without a download.
    std::string packageLogicVersion;
    std::optional<std::string> verJump;
    int channelGroup = 1;
    // The app's identifier (its store page is "market://details?id=" + it), written into
    // the package for the player.
    std::string identifier = "com.example.gameshell";
    bool encipherAppInfo = false;  // for the launcher's Encoding app-info type
};

struct PackInput {
    std::vector<std::uint8_t> module;    // the module library, as built
    std::vector<std::uint8_t> metadata;  // any bytes
    // Asset bundles by file name, each the one dependency of a location of that name
    // labelled "KROP" (the preload group).
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> bundles;
};

struct PackResult {
    std::filesystem::path versionRoot;  // server/Android/{Version}/Self
    std::filesystem::path assetRoot;    // server/Android/Assets
    std::filesystem::path packageRoot;  // package
    std::string logicHash;   // SHA-256 of l.bytes, lowercase hex
    std::string moduleHash;  // SHA-256 of the scrambled module (the entry "l")
    std::string metaHash;    // SHA-256 of metadata
    std::string signedText;  // Version|BundleVersion|MetaVersion|LogicVersion|LogicHash|ModuleHash|MetaHash[|VerJump]
    std::string appInfoText;     // the plain JSON text of AppInfo.html
    std::string publicKeyBase64;  // as written into "ModulePublicKey"
};

class ContentPacker {
public:
    static constexpr const char* kAssetFolder = "Assets";  // below server/Android
    static constexpr const char* kCatalogId = "main";
    static constexpr const char* kPreloadLabel = "KROP";

    // Writes a new key pair: the private key file (base64 of the 32-byte key, mode 0600,
    // created so that it is never readable by others, not even for a moment) and the public
    // key file (base64). PackError when the private key file exists and !overwrite, or a
    // file cannot be written. Returns the public key in base64.
    static std::string MakeKeyPair(const std::filesystem::path& privateKeyFile, const std::filesystem::path& publicKeyFile,
                                   bool overwrite);
    // The raw 32-byte private key of a file written by MakeKeyPair; PackError otherwise.
    static std::string ReadPrivateKey(const std::filesystem::path& privateKeyFile);

    // Builds both trees below out (see the header comment). PackError for a setting that
    // the shell would refuse (a version that cannot stand in a URL path or does not parse,
    // a host with characters that do not belong to one, an identifier that is not one), an empty module, an unsafe or
    // duplicate bundle name, a private key of the wrong length, or a write that fails.
    static PackResult Pack(const PackSettings& settings, const PackInput& input, std::string_view privateKey,
                           const std::filesystem::path& out);

    // The ZIP archive l.bytes: one deflated entry "l" holding a scrambled copy of module.
    static std::vector<std::uint8_t> ModuleArchive(std::span<const std::uint8_t> module);
};

}  // namespace host
