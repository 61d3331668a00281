#pragma once
// A content catalog of the asset system: the bundles (downloadable files with their size and
// SHA-256) and the resource locations (a key, its labels and the bundles it depends on).
// Text form, one record a line, fields separated by tabs:
//   content-catalog 1
//   bundle <name> <size> <sha256, 64 lowercase hex digits>
//   location <key> <label,label,...> <bundle,bundle,...>
// Bundle names become file names and address segments, so they must match
// [0-9A-Za-z._-]+ and not be "." or ".."; keys and labels hold no tab or line break
// (labels no comma either).

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/NameIndex.h"

namespace engine {

struct CatalogError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct BundleInfo {
    std::string name;
    std::uint64_t size = 0;
    std::string sha256;  // lowercase hex
};

// The records of one catalog, shared by the catalog and every location taken from it. A
// catalog comes from the server before anything vouches for it, so its locations are held
// flat: keys and labels back to back in one text, dependencies back to back as positions in
// the bundle table. The records cost a small multiple of the catalog's text, however it
// repeats itself.
struct CatalogRecords {
    struct Location {
        std::uint32_t key, keyLength;                 // in text
        std::uint32_t labels, labelsLength;           // in text, joined by ','
        std::uint32_t dependencies, dependencyCount;  // in positions
    };
    std::vector<BundleInfo> bundles;
    std::vector<Location> locations;
    std::string text;
    std::vector<std::uint32_t> positions;

    std::string_view Text(std::uint32_t at, std::uint32_t length) const {
        return std::string_view(text).substr(at, length);
    }
};

// The bundles a location depends on, in the order the catalog lists them (a name listed twice
// is there twice). A view: valid while the location it came from is.
class BundleList {
  public:
    class Iterator {
      public:
        using value_type = BundleInfo;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        const BundleInfo& operator*() const { return (*bundles_)[*at_]; }
        const BundleInfo* operator->() const { return &**this; }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator old = *this;
            ++at_;
            return old;
        }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }

      private:
        friend class BundleList;
        Iterator(const std::vector<BundleInfo>* bundles, const std::uint32_t* at) : bundles_(bundles), at_(at) {}
        const std::vector<BundleInfo>* bundles_ = nullptr;
        const std::uint32_t* at_ = nullptr;
    };

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const BundleInfo& operator[](std::size_t i) const { return (*bundles_)[positions_[i]]; }
    // The position in the catalog's bundle table of the i-th dependency: the same position
    // is the same bundle.
    std::uint32_t PositionAt(std::size_t i) const { return positions_[i]; }
    Iterator begin() const { return {bundles_, positions_}; }
    Iterator end() const { return {bundles_, positions_ + count_}; }

  private:
    friend class ResourceLocation;
    BundleList(const std::vector<BundleInfo>& bundles, const std::uint32_t* positions, std::size_t count)
        : bundles_(&bundles), positions_(positions), count_(count) {}
    const std::vector<BundleInfo>* bundles_;
    const std::uint32_t* positions_;
    std::size_t count_;
};

// One resource location of a catalog: a handle that shares the catalog's records, so it
// stays whole (and cheap to copy) after the catalog it came from was replaced or destroyed.
class ResourceLocation {
  public:
    std::string_view Key() const { return records_->Text(Record().key, Record().keyLength); }
    // Its labels in catalog order (a label listed twice is there twice).
    std::vector<std::string_view> Labels() const;
    BundleList Dependencies() const {
        return {records_->bundles, records_->positions.data() + Record().dependencies, Record().dependencyCount};
    }

  private:
    friend class ContentCatalog;
    ResourceLocation(std::shared_ptr<const CatalogRecords> records, std::uint32_t index)
        : records_(std::move(records)), index_(index) {}
    const CatalogRecords::Location& Record() const { return records_->locations[index_]; }

    std::shared_ptr<const CatalogRecords> records_;
    std::uint32_t index_;
};

// True for a name that is safe as one file name and one address segment.
bool IsSafeContentName(std::string_view name);

class ContentCatalog {
  public:
    ContentCatalog();

    // Throws CatalogError naming the line of the first fault: an unknown record, a bad
    // field, an unsafe bundle name, a duplicate bundle, a location naming an unknown bundle.
    static ContentCatalog Parse(std::string_view text);
    std::string ToText() const;

    // Builders for the packer and tests; they check like Parse does.
    void AddBundle(BundleInfo bundle);
    void AddLocation(std::string key, std::vector<std::string> labels,
                     const std::vector<std::string>& bundleNames);

    const std::vector<BundleInfo>& Bundles() const { return records_->bundles; }
    std::size_t LocationCount() const { return records_->locations.size(); }
    // Every location, in catalog order.
    std::vector<ResourceLocation> Locations() const;
    // The locations that carry label, in catalog order (a location once, however often it
    // lists the label).
    std::vector<ResourceLocation> LocationsOf(std::string_view label) const;

  private:
    // A label of a location, in the records' text.
    struct LabelEntry {
        std::uint32_t location;
        std::uint32_t at;
        std::uint32_t length;
    };

    std::size_t FindBundle(std::string_view name) const;  // NameIndex::npos when unknown
    // The position of a bundle a location names (CatalogError when there is none).
    std::uint32_t DependencyPosition(std::string_view key, std::string_view name) const;
    void ParseRecord(std::string_view line);
    // The records, copied first when a location taken from them still shares them.
    CatalogRecords& Writable();
    // Adds a location whose key and labels were checked; append(positions) appends the
    // positions of its dependencies (and may throw: then nothing is added).
    template <class Append>
    void AddLocationRecord(std::string_view key, std::string_view labels, Append&& append);
    std::string_view LabelOf(const LabelEntry& entry) const;
    void SortLabels() const;

    // Catalogs come from the server and may list tens of thousands of records: bundles are
    // found by name through a hash index, locations by label through a sorted table.
    std::shared_ptr<CatalogRecords> records_;
    NameIndex bundleIndex_;
    // Sorted by label text, then location, once a lookup needs it (the builders append).
    mutable std::vector<LabelEntry> labels_;
    mutable bool labelsSorted_ = true;
};

}  // namespace engine
