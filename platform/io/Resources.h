#pragma once
// Engine resources: a folder tree on disk (AppFacts::ResourcesRoot) of text and binary
// assets, plus object templates registered by name. A resource path is folders and a base
// name separated by "/" ("Data/Android/AppSetting"): it names the file of that base name
// with any extension (".txt", ".json", ".bytes", ...; when several match, the first in
// ordinal file-name order). Names compare ordinally (exact bytes). Paths that are absolute
// or contain "..", "." or empty segments or a backslash name nothing.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

class Resources {
public:
    // The asset's text (its bytes as they are, UTF-8 expected), or nullopt when absent.
    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path);

    // Registers the builder of a template resource. On the first LoadTemplate in a world the
    // builder fills a fresh template root (named after the path's base name) in that world's
    // template store; later loads in that world return the same root.
    using TemplateBuilder = std::function<void(SceneObject& root)>;
    static void RegisterTemplate(std::string path, TemplateBuilder builder);
    // The template root in the current world, or nullptr when no such template is registered
    // (or there is no world).
    static SceneObject* LoadTemplate(std::string_view path);

    // Base names of the resources directly in a folder ("" is the root), files and
    // templates, sorted ordinally, without duplicates.
    static std::vector<std::string> List(std::string_view folder);

    // Test only: forgets the registered templates.
    static void ResetForTest();
};

}  // namespace engine
