// The content packer's command line: "keygen" makes the signing key pair, "pack" builds the
// content server tree and the package folder from a module library (see ContentPacker.h).
// The private key is read from its file only; it is never printed.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "host/ContentPacker.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw host::PackError("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Builds the content server tree and the package folder of the game shell"};
    app.require_subcommand(1);

    std::string privateKeyFile = "keys/module.key";
    std::string publicKeyFile = "keys/module.pub";
    bool force = false;
    CLI::App* keygen = app.add_subcommand("keygen", "Makes the Ed25519 key pair that signs the app information");
    keygen->add_option("--private-key", privateKeyFile, "Private key file to write (mode 0600; keep it out of the package)")
        ->capture_default_str();
    keygen->add_option("--public-key", publicKeyFile, "Public key file to write")->capture_default_str();
    keygen->add_flag("--force", force, "Replace an existing private key file");

    host::PackSettings settings;
    std::string modulePath, metadataPath, outDir = "run/content";
    std::vector<std::string> bundlePaths;
    std::string verJump;
    CLI::App* pack = app.add_subcommand("pack", "Packs a gameplay module with its settings into a server tree and a package");
    pack->add_option("--module", modulePath, "The gameplay-module library")->required()->check(CLI::ExistingFile);
    pack->add_option("--key", privateKeyFile, "The private key file made by keygen")->capture_default_str()->check(CLI::ExistingFile);
    pack->add_option("--out", outDir, "Output folder (server/ and package/ go below it)")->capture_default_str();
    pack->add_option("--host", settings.appHost, "\"AppHost\": host:port of the content server")->required();
    pack->add_option("--version", settings.version, "\"Version\" of the package and the server")->required();
    pack->add_option("--bundle-version", settings.bundleVersion, "The server's \"BundleVersion\"")->capture_default_str();
    pack->add_option("--meta-version", settings.metaVersion, "The server's \"MetaVersion\"")->capture_default_str();
    pack->add_option("--logic-version", settings.logicVersion, "The server's \"LogicVersion\"")->capture_default_str();
    pack->add_option("--package-logic-version", settings.packageLogicVersion,
                     "The package's \"LogicVersion\" (default: the server's)");
    pack->add_option("--verjump", verJump, "\"VerJump\": the version whose app information replaces this one");
    pack->add_option("--identifier", settings.identifier, "The app's identifier (its store page's id)")
        ->capture_default_str();
    pack->add_option("--channel-group", settings.channelGroup, "\"ChannelGroup\" of the channel settings")->capture_default_str();
    pack->add_flag("--encipher-app-info", settings.encipherAppInfo,
                   "Encipher AppInfo.html (for a launcher set to the Encoding app-info type)");
    pack->add_option("--metadata", metadataPath, "The supplementary metadata file (default: a short generated text)")
        ->check(CLI::ExistingFile);
    pack->add_option("--bundle", bundlePaths, "An asset bundle of the preload group (repeatable)")->check(CLI::ExistingFile);

    CLI11_PARSE(app, argc, argv);

    try {
        if (*keygen) {
            const std::string publicKey = host::ContentPacker::MakeKeyPair(privateKeyFile, publicKeyFile, force);
            std::printf("private key written to %s (mode 0600; never ship it)\n", privateKeyFile.c_str());
            std::printf("public key written to %s: %s\n", publicKeyFile.c_str(), publicKey.c_str());
            return 0;
        }

        if (!verJump.empty()) settings.verJump = verJump;
        host::PackInput input;
        input.module = ReadFile(modulePath);
        if (!metadataPath.empty()) {
            input.metadata = ReadFile(metadataPath);
        } else {
            const std::string text = "supplementary metadata " + settings.metaVersion + " of version " + settings.version + "\n";
            input.metadata.assign(text.begin(), text.end());
        }
        for (const std::string& path : bundlePaths) input.bundles.emplace_back(fs::path(path).filename().string(), ReadFile(path));

        const host::PackResult r =
            host::ContentPacker::Pack(settings, input, host::ContentPacker::ReadPrivateKey(privateKeyFile), outDir);
        std::printf("server tree:  %s\n", r.versionRoot.string().c_str());
        std::printf("asset folder: %s (%zu bundles)\n", r.assetRoot.string().c_str(), input.bundles.size());
        std::printf("package:      %s\n", r.packageRoot.string().c_str());
        std::printf("LogicHash  %s\nModuleHash %s\nMetaHash   %s\n", r.logicHash.c_str(), r.moduleHash.c_str(), r.metaHash.c_str());
        std::printf("signed:     %s\n", r.signedText.c_str());
        std::printf("public key: %s\n", r.publicKeyBase64.c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "packer: %s\n", e.what());
        return 1;
    }
}
