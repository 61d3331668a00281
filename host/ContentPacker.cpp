#include "host/ContentPacker.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/core/Crypto.h"
#include "foundation/EnKeyAlphabet.h"
#include "foundation/JsonWriter.h"
#include "foundation/SubstitutionTables.h"
#include "foundation/TUtilityBase.h"
#include "launcher/FileBaseUtils.h"
#include "launcher/MainDef.h"
#include "launcher/PathRules.h"
#include "launcher/PlatformUtils.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/ContentCatalog.h"
#include "platform/io/AppFacts.h"

namespace host {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kClientKeyLength = 64;  // characters of the resource "t"

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

using crypto::Sha256Hex;

std::string ErrnoText(const std::string& what, const fs::path& file) {
    return "cannot " + what + " " + file.string() + ": " + std::strerror(errno);
}

void WriteAll(int fd, std::span<const std::uint8_t> bytes, const fs::path& file) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw PackError(ErrnoText("write", file));
        done += static_cast<std::size_t>(n);
    }
}

// A temporary file beside file, created with mode (never wider) and filled with bytes.
fs::path WriteTemporary(const fs::path& file, std::span<const std::uint8_t> bytes, mode_t mode) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) throw PackError("cannot create " + file.parent_path().string() + ": " + ec.message());
    const fs::path temporary = file.string() + ".tmp-" + std::to_string(::getpid());
    ::unlink(temporary.c_str());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) throw PackError(ErrnoText("create", temporary));
    try {
        WriteAll(fd, bytes, temporary);
        if (::fsync(fd) != 0) throw PackError(ErrnoText("flush", temporary));
    } catch (...) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw;
    }
    if (::close(fd) != 0) {
        ::unlink(temporary.c_str());
        throw PackError(ErrnoText("close", temporary));
    }
    return temporary;
}

// Replaces file whole: readers see the old content or the new, never a part.
void WriteFile(const fs::path& file, std::span<const std::uint8_t> bytes, mode_t mode = 0644) {
    const fs::path temporary = WriteTemporary(file, bytes, mode);
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const std::string error = ErrnoText("replace", file);
        ::unlink(temporary.c_str());
        throw PackError(error);
    }
}

void WriteText(const fs::path& file, std::string_view text) { WriteFile(file, AsBytes(text)); }

// Names the file only when it does not exist yet (the check and the naming are one step).
void WriteNewFile(const fs::path& file, std::span<const std::uint8_t> bytes, mode_t mode) {
    const fs::path temporary = WriteTemporary(file, bytes, mode);
    const int linked = ::link(temporary.c_str(), file.c_str());
    const int linkErrno = errno;
    ::unlink(temporary.c_str());
    if (linked != 0) {
        errno = linkErrno;
        throw PackError(linkErrno == EEXIST ? file.string() + " exists already (use --force to replace it)"
                                            : ErrnoText("create", file));
    }
}

std::string ReadTextFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw PackError("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Trimmed(std::string text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    while (!text.empty() && isSpace(text.back())) text.pop_back();
    std::size_t start = 0;
    while (start < text.size() && isSpace(text[start])) ++start;
    return text.substr(start);
}

// Host and optional port, as the launcher writes it between "http://" and the first "/".
bool IsHostText(std::string_view host) {
    if (host.empty()) return false;
    for (char c : host) {
        const bool ok = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '.' || c == '-' ||
                        c == ':' || c == '[' || c == ']';
        if (!ok) return false;
    }
    return true;
}

void CheckSettings(const PackSettings& s) {
    if (!IsHostText(s.appHost)) throw PackError("the host \"" + s.appHost + "\" is not a host name with an optional port");
    if (!engine::AppFacts::IsIdentifier(s.identifier))
        throw PackError("the identifier \"" + s.identifier + "\" is not an app identifier (like com.example.game)");
    if (!PathRules::IsUrlSafeVersion(s.version))
        throw PackError("\"Version\" " + s.version + " cannot stand in a URL path (use [0-9A-Za-z._-])");
    if (s.verJump && !PathRules::IsUrlSafeVersion(*s.verJump))
        throw PackError("\"VerJump\" " + *s.verJump + " cannot stand in a URL path (use [0-9A-Za-z._-])");
    const std::pair<const char*, const std::string*> numbers[] = {{"BundleVersion", &s.bundleVersion},
                                                                  {"MetaVersion", &s.metaVersion},
                                                                  {"LogicVersion", &s.logicVersion},
                                                                  {"package LogicVersion", &s.packageLogicVersion}};
    for (const auto& [name, text] : numbers) {
        if (text == &s.packageLogicVersion && text->empty()) continue;
        if (!PathRules::ParseVersion(*text)) throw PackError(std::string("\"") + name + "\" " + *text + " is not a number");
    }
}

std::string AppInfoJson(const PackSettings& s, const PackResult& r, const std::string& sign) {
    JsonWriter w;
    w.WriteObjectStart();
    const auto property = [&w](const char* name, const std::string& value) {
        w.WritePropertyName(name);
        w.Write(std::string_view(value));
    };
    property("Version", s.version);
    property("BundleVersion", s.bundleVersion);
    property("MetaVersion", s.metaVersion);
    property("LogicVersion", s.logicVersion);
    if (s.verJump) property("VerJump", *s.verJump);
    property("LogicHash", r.logicHash);
    property("ModuleHash", r.moduleHash);
    property("MetaHash", r.metaHash);
    property("Sign", sign);
    w.WriteObjectEnd();
    return w.ToString();
}

std::string AppSettingJson(const PackSettings& s, const std::string& publicKey) {
    JsonWriter w;
    w.WriteObjectStart();
    w.WritePropertyName("AppHost");
    w.Write(std::string_view(s.appHost));
    w.WritePropertyName("Version");
    w.Write(std::string_view(s.version));
    w.WritePropertyName("LogicVersion");
    w.Write(std::string_view(s.packageLogicVersion.empty() ? s.logicVersion : s.packageLogicVersion));
    w.WritePropertyName("ModulePublicKey");
    w.Write(std::string_view(publicKey));
    w.WriteObjectEnd();
    return w.ToString();
}

std::string ChannelJson(int channelGroup) {
    JsonWriter w;
    w.WriteObjectStart();
    w.WritePropertyName("ChannelGroup");
    w.Write(static_cast<std::int32_t>(channelGroup));
    w.WriteObjectEnd();
    return w.ToString();
}

// The input of the client key: random characters of the key alphabet.
std::string NewClientKeyInput() {
    const std::string random = crypto::RandomBytes(kClientKeyLength);
    std::string text;
    for (unsigned char b : random) text += enkey::kAlphabet[b % enkey::kAlphabet.size()];
    return text;
}

void WriteCatalog(const fs::path& folder, const engine::ContentCatalog& catalog) {
    const std::string text = catalog.ToText();
    WriteText(folder / (std::string(ContentPacker::kCatalogId) + ".catalog"), text);
    WriteText(folder / (std::string(ContentPacker::kCatalogId) + ".hash"), Sha256Hex(AsBytes(text)));
}

}  // namespace

std::string ContentPacker::MakeKeyPair(const fs::path& privateKeyFile, const fs::path& publicKeyFile, bool overwrite) {
    const crypto::Ed25519KeyPair keys = crypto::Ed25519Generate();
    const std::string privateText = crypto::Base64Encode(keys.privateKey) + "\n";
    if (overwrite)
        WriteFile(privateKeyFile, AsBytes(privateText), 0600);
    else
        WriteNewFile(privateKeyFile, AsBytes(privateText), 0600);
    const std::string publicKey = crypto::Base64Encode(keys.publicKey);
    WriteText(publicKeyFile, publicKey + "\n");
    return publicKey;
}

std::string ContentPacker::ReadPrivateKey(const fs::path& privateKeyFile) {
    const std::string text = Trimmed(ReadTextFile(privateKeyFile));
    std::string key;
    try {
        key = crypto::Base64Decode(text);
    } catch (const crypto::CryptoError&) {
        throw PackError(privateKeyFile.string() + " is not a private key file of the packer");
    }
    if (key.size() != 32) throw PackError(privateKeyFile.string() + " is not a private key file of the packer");
    return key;
}

std::vector<std::uint8_t> ContentPacker::ModuleArchive(std::span<const std::uint8_t> module) {
    std::vector<std::uint8_t> scrambled(module.begin(), module.end());
    TUtilityBase::EncryptDll(scrambled);

    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!out) throw PackError("cannot make the archive buffer");
    zip_source_keep(out);
    zip_t* archive = zip_open_from_source(out, ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(out);
        throw PackError("cannot open the archive");
    }
    const auto fail = [&](const char* what) {
        const std::string why = zip_strerror(archive);
        zip_discard(archive);
        zip_source_free(out);
        throw PackError(std::string("cannot ") + what + " the archive: " + why);
    };
    // The buffer outlives zip_close, which reads it.
    zip_source_t* entry = zip_source_buffer(archive, scrambled.data(), scrambled.size(), 0);
    if (!entry) fail("fill");
    const zip_int64_t index = zip_file_add(archive, MainDef::HotDllPackedName, entry, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(entry);
        fail("fill");
    }
    if (zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0) != 0) fail("compress");
    if (zip_close(archive) != 0) fail("write");

    std::vector<std::uint8_t> bytes;
    if (zip_source_open(out) == 0) {
        zip_source_seek(out, 0, SEEK_END);
        const zip_int64_t size = zip_source_tell(out);
        zip_source_seek(out, 0, SEEK_SET);
        if (size > 0) {
            bytes.resize(static_cast<std::size_t>(size));
            if (zip_source_read(out, bytes.data(), bytes.size()) != size) bytes.clear();
        }
        zip_source_close(out);
    }
    zip_source_free(out);
    if (bytes.empty()) throw PackError("cannot read the archive back");
    return bytes;
}

PackResult ContentPacker::Pack(const PackSettings& settings, const PackInput& input, std::string_view privateKey,
                               const fs::path& out) {
    CheckSettings(settings);
    if (input.module.empty()) throw PackError("the module is empty");
    if (privateKey.size() != 32) throw PackError("the private key is not an Ed25519 key");

    const std::string platform(ToString(PlatformUtils::PlatformTy()));
    const std::string channel = PlatformUtils::GetAppInfoChannel(static_cast<std::int32_t>(settings.channelGroup));
    PackResult r;
    r.versionRoot = out / "server" / platform / settings.version / channel;
    r.assetRoot = out / "server" / platform / kAssetFolder;
    r.packageRoot = out / "package";

    // The asset catalogs: the server lists the bundles; the package's built-in catalog is
    // empty, so that a start with a grown "BundleVersion" finds the server's catalog changed
    // and downloads the preload group.
    engine::ContentCatalog served;
    try {
        for (const auto& [name, data] : input.bundles) {
            served.AddBundle(engine::BundleInfo{name, data.size(), Sha256Hex(data)});
            served.AddLocation(name, {kPreloadLabel}, {name});
        }
    } catch (const engine::CatalogError& e) {
        throw PackError(std::string("bad asset bundle: ") + e.what());
    }

    // The module and the digests that the app information signs.
    const std::vector<std::uint8_t> archive = ModuleArchive(input.module);
    std::vector<std::uint8_t> scrambled(input.module.begin(), input.module.end());
    TUtilityBase::EncryptDll(scrambled);
    r.logicHash = Sha256Hex(archive);
    r.moduleHash = Sha256Hex(scrambled);
    r.metaHash = Sha256Hex(input.metadata);
    r.signedText = settings.version + "|" + settings.bundleVersion + "|" + settings.metaVersion + "|" +
                   settings.logicVersion + "|" + r.logicHash + "|" + r.moduleHash + "|" + r.metaHash;
    if (settings.verJump) r.signedText += "|" + *settings.verJump;
    std::string sign;
    try {
        sign = crypto::Base64Encode(crypto::Ed25519Sign(privateKey, r.signedText));
        r.publicKeyBase64 = crypto::Base64Encode(crypto::Ed25519PublicFromPrivate(privateKey));
    } catch (const crypto::CryptoError&) {
        throw PackError("the private key is not an Ed25519 key");
    }
    r.appInfoText = AppInfoJson(settings, r, sign);

    // The server tree; the app information last.
    for (const auto& [name, data] : input.bundles) WriteFile(r.assetRoot / name, data);
    WriteCatalog(r.assetRoot, served);
    const fs::path dll = r.versionRoot / FileBaseUtils::DirRemoteDll;
    WriteFile(dll / (std::string(MainDef::HotDllPackedName) + ".bytes"), archive);
    WriteFile(dll / MainDef::AOTMETA_NAME_REMOTE, input.metadata);
    std::string appInfoBody = r.appInfoText;
    if (settings.encipherAppInfo)
        for (char& c : appInfoBody) c = static_cast<char>(substitution::kEncryptKeysAltInverse[static_cast<unsigned char>(c)]);
    WriteText(r.versionRoot / MainDef::APPINFO_FULL_NAME, appInfoBody);

    // The package.
    const fs::path assets = r.packageRoot / "assets";
    WriteText(assets / platform / "AppChannelSetting.cfg", ChannelJson(settings.channelGroup));
    const fs::path content = assets / engine::AssetSystem::kPackageFolder;
    WriteText(content / engine::AssetSystem::kSettingsFile,
              "content-settings 1\nremote\thttp://" + settings.appHost + "/" + platform + "/" + kAssetFolder + "\ncatalog\t" +
                  kCatalogId + "\n");
    WriteCatalog(content, engine::ContentCatalog{});
    const fs::path resources = r.packageRoot / "resources";
    WriteText(resources / MainDef::PATH_LOCAL_APPSETTING / (std::string(MainDef::APPSETTING_NAME) + ".txt"),
              AppSettingJson(settings, r.publicKeyBase64));
    WriteText(r.packageRoot / engine::AppFacts::kIdentifierFile, settings.identifier + "\n");
    // The client key's input stays as it is across packs: data that the game keyed with it
    // on a device must stay readable.
    const fs::path clientKey = resources / "Data" / "t.txt";
    std::error_code ec;
    if (!fs::exists(clientKey, ec)) WriteText(clientKey, NewClientKeyInput());
    return r;
}

}  // namespace host
