#pragma once
// An image sequence of a region or mesh attachment: a fixed number of frames whose texture
// regions are named after the attachment's path followed by a frame number.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/skeletal/TextureAtlas.h"

namespace engine::skeletal {

class Sequence {
  public:
    // `count` frames. A negative count throws std::invalid_argument.
    explicit Sequence(int count);

    int Count() const { return count_; }

    int Start = 0;       // number of the first frame in the region names
    int Digits = 0;      // frame numbers are padded with zeros to this many digits
    int SetupIndex = 0;  // frame shown in the setup pose

    // The region name of frame `index`: `basePath` followed by Start + index, zero-padded
    // to Digits digits.
    std::string GetPath(std::string_view basePath, int index) const;

    // The frame regions: empty until an attachment loader resolves them, then Count() entries.
    std::vector<std::shared_ptr<TextureRegion>>& Regions() { return regions_; }
    const std::vector<std::shared_ptr<TextureRegion>>& Regions() const { return regions_; }

  private:
    int count_;
    std::vector<std::shared_ptr<TextureRegion>> regions_;
};

}  // namespace engine::skeletal
