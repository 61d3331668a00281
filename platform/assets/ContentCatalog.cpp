/*
 * Parses, builds, writes out and searches a catalog of bundles and the locations that depend on
 * them. Parsed lines and direct builder calls meet in AddBundle and AddLocationRecord, which
 * append to flat records addressed by 32-bit offsets and positions. A bundle must be added before
 * a location that names it, because names are turned into positions at once. Handles given out
 * share the records, so Writable copies them before a change whenever something else still holds
 * them. Label lookups use a separate table that is sorted on demand.
 */
#include "platform/assets/ContentCatalog.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/core/TextCodec.h"

namespace engine {

namespace {

constexpr std::string_view kHeader = "content-catalog 1";

// Calls each(item) for every item of a comma-separated list; an empty text lists nothing.
template <class Each>
void ForEachListed(std::string_view list, Each&& each) {
    // Without this return, an empty list would yield one empty item. Empty items inside a list are
    // still passed on: "a,,b" gives "a", "" and "b", and the label check then refuses the middle
    // one.
    if (list.empty()) return;
    for (std::size_t start = 0;;) {
        const std::size_t end = list.find(',', start);
        each(list.substr(start, end - start));
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}

// Positions and counts are held in 32 bits.
constexpr std::size_t kMaxRecords = 0xFFFFFFF0u;

bool IsLowerHex64(std::string_view s) {
    return s.size() == 64 && std::all_of(s.begin(), s.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

bool HasBreak(std::string_view s) { return s.find_first_of("\t\r\n") != std::string_view::npos; }

// A key may hold commas, since it is never split at them. A tab or line break would shift the
// fields or records when the catalog is written as text.
void CheckKey(std::string_view key) {
    if (key.empty() || HasBreak(key)) throw CatalogError("a location key is empty or holds a tab or line break");
}

[[noreturn]] void BadLabel(std::string_view key) {
    throw CatalogError("location " + std::string(key) + ": a label is empty or holds a tab, comma or line break");
}

// Does not look for commas: ParseRecord has already split at them, and AddLocation tests for them
// before calling.
void CheckLabel(std::string_view key, std::string_view label) {
    if (label.empty() || HasBreak(label)) BadLabel(key);
}

}  // namespace

// Compares explicit ASCII ranges, so the locale has no say. Only the exact names "." and ".." are
// refused; "a..b" passes. Commas and tabs are excluded too, so a bundle name cannot break the
// lists and fields of the text form.
bool IsSafeContentName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '.' ||
               c == '_' || c == '-';
    });
}

// The views point into the shared text. While this location exists the catalog cannot append to
// that text, as Writable would copy the records first.
std::vector<std::string_view> ResourceLocation::Labels() const {
    std::vector<std::string_view> labels;
    ForEachListed(records_->Text(Record().labels, Record().labelsLength),
                  [&](std::string_view label) { labels.push_back(label); });
    return labels;
}

ContentCatalog::ContentCatalog() : records_(std::make_shared<CatalogRecords>()) {}

// Offsets and positions mean the same in the copy, so bundleIndex_ and labels_ need no rebuilding.
// Older handles keep the records they had and do not see later additions.
CatalogRecords& ContentCatalog::Writable() {
    if (records_.use_count() > 1) records_ = std::make_shared<CatalogRecords>(*records_);
    return *records_;
}

std::size_t ContentCatalog::FindBundle(std::string_view name) const {
    const auto& bundles = records_->bundles;
    return bundleIndex_.Find(name, bundles.size(),
                             [&bundles](std::size_t i) -> const std::string& { return bundles[i].name; });
}

std::uint32_t ContentCatalog::DependencyPosition(std::string_view key, std::string_view name) const {
    const std::size_t at = FindBundle(name);
    if (at == NameIndex::npos)
        throw CatalogError("location " + std::string(key) + " depends on the unknown bundle \"" + std::string(name) +
                           "\"");
    return static_cast<std::uint32_t>(at);
}

template <class Append>
void ContentCatalog::AddLocationRecord(std::string_view key, std::string_view labels, Append&& append) {
    CatalogRecords& records = Writable();
    // Subtracting on the right avoids overflow, and cannot wrap because this check keeps the text
    // below the limit. With 4294967200 bytes stored, 80 remain: 79 more are accepted, 80 are
    // refused.
    if (records.locations.size() >= kMaxRecords || key.size() + labels.size() >= kMaxRecords - records.text.size())
        throw CatalogError("location " + std::string(key) + ": the catalog is too large");
    const std::size_t first = records.positions.size();
    try {
        // Dependencies go first because an unknown bundle name throws here, before the text,
        // locations or labels have changed. Only positions then needs cutting back to its old
        // length.
        append(records.positions);
        if (records.positions.size() >= kMaxRecords)
            throw CatalogError("location " + std::string(key) + ": the catalog is too large");
    } catch (...) {
        records.positions.resize(first);
        throw;
    }
    // With 10 bytes of text stored, key "hero" and labels "ui,hd" give at 10, key length 4, labels
    // at 14 and labels length 5. The label entries then start at 14 and 17.
    const auto at = static_cast<std::uint32_t>(records.text.size());
    const auto keyLength = static_cast<std::uint32_t>(key.size());
    const auto labelsLength = static_cast<std::uint32_t>(labels.size());
    records.text.append(key).append(labels);
    const auto index = static_cast<std::uint32_t>(records.locations.size());
    records.locations.push_back({at, keyLength, at + keyLength, labelsLength, static_cast<std::uint32_t>(first),
                                 static_cast<std::uint32_t>(records.positions.size() - first)});

    // A label listed twice on one location still finds it once: the set of its labels so far
    // is a hash index over its entries (a few bytes a label, as a catalog may list many).
    const std::size_t firstLabel = labels_.size();
    const auto labelAt = [&](std::size_t i) { return LabelOf(labels_[firstLabel + i]); };
    NameIndex seen;
    // The list is read back from the records' own text, after the append, because each entry's
    // offset is the distance of its view from the start of that text.
    ForEachListed(records.Text(at + keyLength, labelsLength), [&](std::string_view label) {
        const std::size_t count = labels_.size() - firstLabel;
        // For "ui,hd,ui" the third item matches the first entry and is skipped, leaving two
        // entries. The return leaves only the callback, not the whole function.
        if (seen.Find(label, count, labelAt) != NameIndex::npos) return;
        labels_.push_back({index, static_cast<std::uint32_t>(label.data() - records.text.data()),
                           static_cast<std::uint32_t>(label.size())});
        seen.Appended(count + 1, labelAt);
        labelsSorted_ = false;
    });
}

// Every check runs before Writable, so a refused bundle changes nothing and causes no copy of
// shared records.
void ContentCatalog::AddBundle(BundleInfo bundle) {
    if (!IsSafeContentName(bundle.name)) throw CatalogError("unsafe bundle name \"" + bundle.name + "\"");
    if (!IsLowerHex64(bundle.sha256))
        throw CatalogError("bundle " + bundle.name + ": the hash is not 64 lowercase hex digits");
    if (FindBundle(bundle.name) != NameIndex::npos) throw CatalogError("bundle " + bundle.name + " is listed twice");
    if (records_->bundles.size() >= kMaxRecords) throw CatalogError("too many bundles");
    auto& bundles = Writable().bundles;
    bundles.push_back(std::move(bundle));
    bundleIndex_.Appended(bundles.size(), [&bundles](std::size_t i) -> const std::string& { return bundles[i].name; });
}

void ContentCatalog::AddLocation(std::string key, std::vector<std::string> labels,
                                 const std::vector<std::string>& bundleNames) {
    CheckKey(key);
    std::string joined;
    for (const auto& label : labels) {
        // Must be caught before joining: a label "a,b" would otherwise be stored as the two labels
        // "a" and "b".
        if (label.find(',') != std::string::npos) BadLabel(key);
        CheckLabel(key, label);
        // Labels are never empty here, so joined is empty only before the first one.
        if (!joined.empty()) joined += ',';
        joined += label;
    }
    AddLocationRecord(key, joined, [&](std::vector<std::uint32_t>& positions) {
        for (const auto& name : bundleNames) positions.push_back(DependencyPosition(key, name));
    });
}

std::string_view ContentCatalog::LabelOf(const LabelEntry& entry) const {
    return records_->Text(entry.at, entry.length);
}

void ContentCatalog::SortLabels() const {
    if (labelsSorted_) return;
    std::sort(labels_.begin(), labels_.end(), [this](const LabelEntry& a, const LabelEntry& b) {
        // Ties are ordered by location index, which lets LocationsOf return its matches in catalog
        // order.
        const int order = LabelOf(a).compare(LabelOf(b));
        return order != 0 ? order < 0 : a.location < b.location;
    });
    labelsSorted_ = true;
}

void ContentCatalog::ParseRecord(std::string_view line) {
    std::array<std::string_view, 4> fields;
    std::size_t count = 0;
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find('\t', start);
        // Further fields are counted but not stored, so a line with too many tabs fails the count
        // test below. Empty fields count: a location with no labels and no bundles still needs all
        // three tabs.
        if (count < fields.size()) fields[count] = line.substr(start, end - start);
        ++count;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (fields[0] == "bundle" && count == 4) {
        BundleInfo bundle{std::string(fields[1]), 0, std::string(fields[3])};
        const std::string_view size = fields[2];
        const auto [end, ec] = std::from_chars(size.data(), size.data() + size.size(), bundle.size);
        // The number must fill the whole field: "12x" stops at the x and is refused, as are a
        // sign, a space or a value beyond 64 bits.
        if (ec != std::errc() || end != size.data() + size.size() || size.empty())
            throw CatalogError("bundle " + bundle.name + ": bad size \"" + std::string(size) + "\"");
        AddBundle(std::move(bundle));
    } else if (fields[0] == "location" && count == 4) {
        const std::string_view key = fields[1];
        CheckKey(key);
        // AddLocationRecord does not check labels itself, so they are checked before anything is
        // stored.
        ForEachListed(fields[2], [&](std::string_view label) { CheckLabel(key, label); });
        AddLocationRecord(key, fields[2], [&](std::vector<std::uint32_t>& positions) {
            if (fields[3].empty()) return;
            // Room for the whole list at once, still growing geometrically over many lists.
            const std::size_t needed = positions.size() + std::count(fields[3].begin(), fields[3].end(), ',') + 1;
            // With 99 positions in a capacity of 100, a list of three needs 102 and reserves 200.
            // Reserving just 102 could mean moving the whole array again for nearly every later
            // location.
            if (needed > positions.capacity()) positions.reserve(std::max(needed, positions.capacity() * 2));
            ForEachListed(fields[3], [&](std::string_view name) { positions.push_back(DependencyPosition(key, name)); });
        });
    } else {
        throw CatalogError("unknown record \"" + std::string(fields[0]) + "\" or wrong field count");
    }
}

ContentCatalog ContentCatalog::Parse(std::string_view text) {
    ContentCatalog catalog;
    if (text.ends_with('\n')) text.remove_suffix(1);
    std::size_t lineNo = 0;
    // The <= lets an empty text run the loop once, so it fails the header test instead of passing
    // as an empty catalog.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNo;
        if (lineNo == 1) {
            // The match is exact, so a file with CR LF line ends is refused here.
            if (line != kHeader) throw CatalogError("not a content catalog (line 1)");
            continue;
        }
        // Blank lines are skipped after being counted, which keeps the line numbers in errors true
        // to the text.
        if (line.empty()) continue;
        try {
            catalog.ParseRecord(line);
        } catch (const CatalogError& e) {
            // The catalog comes from the server: its words reach logs and terminals printable.
            throw CatalogError(text::WithoutControlCharacters(e.what()) + " (line " + std::to_string(lineNo) + ")");
        }
    }
    // Sorting now means that lookups in a parsed catalog change nothing until another label is
    // added.
    catalog.SortLabels();
    return catalog;
}

std::string ContentCatalog::ToText() const {
    std::string out(kHeader);
    out += '\n';
    // Bundles are written before locations because Parse resolves each dependency against the
    // bundles read so far.
    for (const auto& b : records_->bundles)
        out += "bundle\t" + b.name + '\t' + std::to_string(b.size) + '\t' + b.sha256 + '\n';
    for (const auto& l : records_->locations) {
        out += "location\t";
        out += records_->Text(l.key, l.keyLength);
        out += '\t';
        out += records_->Text(l.labels, l.labelsLength);
        out += '\t';
        for (std::uint32_t i = 0; i < l.dependencyCount; ++i) {
            if (i) out += ',';
            out += records_->bundles[records_->positions[l.dependencies + i]].name;
        }
        out += '\n';
    }
    return out;
}

std::vector<ResourceLocation> ContentCatalog::Locations() const {
    std::vector<ResourceLocation> all;
    all.reserve(records_->locations.size());
    for (std::size_t i = 0; i < records_->locations.size(); ++i)
        all.push_back(ResourceLocation(records_, static_cast<std::uint32_t>(i)));
    return all;
}

// Two binary searches bound the run of equal labels. With entries (hd, 0), (ui, 0) and (ui, 3),
// "ui" returns locations 0 and 3. An unknown or empty label gives an empty run.
std::vector<ResourceLocation> ContentCatalog::LocationsOf(std::string_view label) const {
    SortLabels();
    const auto first = std::lower_bound(labels_.begin(), labels_.end(), label,
                                        [this](const LabelEntry& e, std::string_view l) { return LabelOf(e) < l; });
    const auto last = std::upper_bound(first, labels_.end(), label,
                                       [this](std::string_view l, const LabelEntry& e) { return l < LabelOf(e); });
    std::vector<ResourceLocation> found;
    found.reserve(static_cast<std::size_t>(last - first));
    for (auto it = first; it != last; ++it) found.push_back(ResourceLocation(records_, it->location));
    return found;
}

}  // namespace engine
