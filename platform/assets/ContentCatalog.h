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
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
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

struct ResourceLocation {
    std::string key;
    std::vector<std::string> labels;
    std::vector<BundleInfo> dependencies;  // in the order the catalog lists them
};

// True for a name that is safe as one file name and one address segment.
bool IsSafeContentName(std::string_view name);

class ContentCatalog {
  public:
    // Throws CatalogError naming the line of the first fault: an unknown record, a bad
    // field, an unsafe bundle name, a duplicate bundle, a location naming an unknown bundle.
    static ContentCatalog Parse(std::string_view text);
    std::string ToText() const;

    // Builders for the packer and tests; they check like Parse does.
    void AddBundle(BundleInfo bundle);
    void AddLocation(std::string key, std::vector<std::string> labels,
                     const std::vector<std::string>& bundleNames);

    const std::vector<BundleInfo>& Bundles() const { return bundles_; }
    const std::vector<ResourceLocation>& Locations() const { return locations_; }
    // The locations that carry label, in catalog order.
    std::vector<ResourceLocation> LocationsOf(std::string_view label) const;

  private:
    const BundleInfo* FindBundle(std::string_view name) const;

    // Catalogs come from the server and may list tens of thousands of records: bundles are
    // found by name and locations by label without a scan.
    std::vector<BundleInfo> bundles_;
    NameIndex bundleIndex_;
    std::vector<ResourceLocation> locations_;
    std::unordered_map<std::string, std::vector<std::size_t>> locationsByLabel_;
};

}  // namespace engine
