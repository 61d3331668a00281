#pragma once
// Base component of every start-up loader: the hand-over to the gameplay module, which finds
// "Game.GameLauncher" in a loaded module and calls its static "Launch" with the entry object,
// and the checks the remote loaders apply to what they downloaded.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Value.h"
#include "platform/modules/ModuleRuntime.h"

class LoaderBase : public engine::Behaviour {
  public:
    // Unscrambles the module bytes in place (TUtilityBase::EncryptDll), loads them as a
    // module and invokes "Game.GameLauncher"."Launch" with the entry object. Throws
    // engine::ModuleError when the bytes do not load as a module or lack the type or the
    // method; then nothing was invoked. What "Launch" itself throws is logged on the engine
    // log and not raised: the game has started, and a second "Launch" would be worse.
    static void LoadHotDllByHybrid(std::span<std::uint8_t> bytes);

  protected:
    // The address with the time query of every content-server request: "{url}?{seconds since
    // 0001-01-01 UTC}"; logs "url: " and the result.
    static std::string GetUrlSuffixTime(const std::string& url);

    // Launches a module that is already loaded. A missing type or method raises
    // engine::ModuleError (then nothing was invoked); what "Launch" itself throws is logged
    // on the engine log and not raised, as for LoadHotDllByHybrid.
    static void LoadHotDllByReflect(const engine::Module& dll);

    // A key text of `length` characters derived from the client key (SceneEnKeyHelper),
    // built anew on each call and never stored or logged. std::invalid_argument when length
    // is negative or above the client key's length; std::runtime_error without the
    // resource "t". Nothing in the shell calls it.
    static std::string GetDllEnKey(int32_t length);

    // ---- Checks of the remote loaders.
    // A version in a profile table, its text parsed as the path rules say; nullopt when the
    // key is missing or the text is not a finite number.
    static std::optional<float> TableVersion(const engine::ValueMap& table, std::string_view key);
    // "" when the SHA-256 of bytes, as lowercase hex, equals the text of the app
    // information's `key` (a signed digest: "LogicHash", "ModuleHash", "MetaHash");
    // otherwise why not, for the log and the message box.
    static std::string DigestMismatch(std::span<const std::uint8_t> bytes, std::string_view key);

  private:
    // The active scene object named "Game.GameLauncher", or a new empty one of that name.
    static engine::SceneObject* GetEntryObj();
    // The entry "Launch" of a module; engine::ModuleError when it is missing or not static.
    static const engine::MethodInfo& EntryOf(const engine::Module& dll);
    // Invokes the entry with the entry object; what it throws is logged, not raised.
    static void InvokeEntry(const engine::MethodInfo& launch);
};
