#include "platform/assets/ContentCatalog.h"

#include <algorithm>
#include <charconv>

#include "platform/core/TextCodec.h"

namespace engine {

namespace {

constexpr std::string_view kHeader = "content-catalog 1";

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::vector<std::string> SplitList(std::string_view text) {
    if (text.empty()) return {};
    return Split(text, ',');
}

std::string Join(const std::vector<std::string>& parts, char separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) out += separator;
        out += parts[i];
    }
    return out;
}

bool IsLowerHex64(std::string_view s) {
    return s.size() == 64 && std::all_of(s.begin(), s.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

bool HasBreak(std::string_view s) { return s.find_first_of("\t\r\n") != std::string_view::npos; }

}  // namespace

bool IsSafeContentName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '.' ||
               c == '_' || c == '-';
    });
}

const BundleInfo* ContentCatalog::FindBundle(std::string_view name) const {
    const std::size_t at = bundleIndex_.Find(
        name, bundles_.size(), [this](std::size_t i) -> const std::string& { return bundles_[i].name; });
    return at == NameIndex::npos ? nullptr : &bundles_[at];
}

void ContentCatalog::AddBundle(BundleInfo bundle) {
    if (!IsSafeContentName(bundle.name)) throw CatalogError("unsafe bundle name \"" + bundle.name + "\"");
    if (!IsLowerHex64(bundle.sha256))
        throw CatalogError("bundle " + bundle.name + ": the hash is not 64 lowercase hex digits");
    if (FindBundle(bundle.name)) throw CatalogError("bundle " + bundle.name + " is listed twice");
    bundles_.push_back(std::move(bundle));
    bundleIndex_.Appended(bundles_.size(),
                          [this](std::size_t i) -> const std::string& { return bundles_[i].name; });
}

void ContentCatalog::AddLocation(std::string key, std::vector<std::string> labels,
                                 const std::vector<std::string>& bundleNames) {
    if (key.empty() || HasBreak(key))
        throw CatalogError("a location key is empty or holds a tab or line break");
    for (const auto& label : labels)
        if (label.empty() || HasBreak(label) || label.find(',') != std::string::npos)
            throw CatalogError("location " + key + ": a label is empty or holds a tab, comma or line break");
    ResourceLocation location{std::move(key), std::move(labels), {}};
    for (const auto& name : bundleNames) {
        const BundleInfo* bundle = FindBundle(name);
        if (!bundle)
            throw CatalogError("location " + location.key + " depends on the unknown bundle \"" + name +
                               "\"");
        location.dependencies.push_back(*bundle);
    }
    for (std::size_t i = 0; i < location.labels.size(); ++i) {
        // A label listed twice on one location still finds it once.
        const std::string& label = location.labels[i];
        if (std::find(location.labels.begin(), location.labels.begin() + static_cast<std::ptrdiff_t>(i),
                      label) == location.labels.begin() + static_cast<std::ptrdiff_t>(i))
            locationsByLabel_[label].push_back(locations_.size());
    }
    locations_.push_back(std::move(location));
}

ContentCatalog ContentCatalog::Parse(std::string_view text) {
    ContentCatalog catalog;
    std::vector<std::string> lines = Split(text, '\n');
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    if (lines.empty() || lines[0] != kHeader) throw CatalogError("not a content catalog (line 1)");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string where = " (line " + std::to_string(i + 1) + ")";
        if (lines[i].empty()) continue;
        const std::vector<std::string> fields = Split(lines[i], '\t');
        try {
            if (fields[0] == "bundle" && fields.size() == 4) {
                BundleInfo bundle{fields[1], 0, fields[3]};
                const auto& size = fields[2];
                const auto [end, ec] = std::from_chars(size.data(), size.data() + size.size(), bundle.size);
                if (ec != std::errc() || end != size.data() + size.size() || size.empty())
                    throw CatalogError("bundle " + bundle.name + ": bad size \"" + size + "\"");
                catalog.AddBundle(std::move(bundle));
            } else if (fields[0] == "location" && fields.size() == 4) {
                catalog.AddLocation(fields[1], SplitList(fields[2]), SplitList(fields[3]));
            } else {
                throw CatalogError("unknown record \"" + fields[0] + "\" or wrong field count");
            }
        } catch (const CatalogError& e) {
            // The catalog comes from the server: its words reach logs and terminals printable.
            throw CatalogError(text::WithoutControlCharacters(e.what()) + where);
        }
    }
    return catalog;
}

std::string ContentCatalog::ToText() const {
    std::string out(kHeader);
    out += '\n';
    for (const auto& b : bundles_)
        out += "bundle\t" + b.name + '\t' + std::to_string(b.size) + '\t' + b.sha256 + '\n';
    for (const auto& l : locations_) {
        std::vector<std::string> names;
        for (const auto& d : l.dependencies) names.push_back(d.name);
        out += "location\t" + l.key + '\t' + Join(l.labels, ',') + '\t' + Join(names, ',') + '\n';
    }
    return out;
}

std::vector<ResourceLocation> ContentCatalog::LocationsOf(std::string_view label) const {
    std::vector<ResourceLocation> found;
    const auto it = locationsByLabel_.find(std::string(label));
    if (it == locationsByLabel_.end()) return found;
    for (const std::size_t i : it->second) found.push_back(locations_[i]);
    return found;
}

}  // namespace engine
