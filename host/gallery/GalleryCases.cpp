/*
 * Keeps the gallery's cases in one vector that grows only through Add. Add checks a case before
 * storing it and uses Find to refuse a repeated name. Everything passes one registry through the
 * family functions, so a name must be unique across families, not just within its own.
 */
#include <cmath>
#include <stdexcept>

#include "host/gallery/GalleryCase.h"

namespace host {

namespace {

bool IsCaseName(const std::string& name) {
    if (name.empty() || name.size() > 80) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-')) return false;
    return true;
}

// NaN fails the comparisons, so it is refused just as 0.5 and 4097 are.
bool IsWholeSide(float side) { return side >= 1 && side <= 4096 && std::floor(side) == side; }

}  // namespace

void GalleryCases::Add(GalleryCase galleryCase) {
    const std::string& name = galleryCase.name;
    if (!IsCaseName(name))
        throw std::invalid_argument("gallery case \"" + name +
                                    "\": a name is lower-case letters, digits, '_' and '-'");
    if (Find(name)) throw std::invalid_argument("gallery case \"" + name + "\" is registered twice");
    if (!IsWholeSide(galleryCase.size.x) || !IsWholeSide(galleryCase.size.y))
        throw std::invalid_argument("gallery case \"" + name +
                                    "\": the size must be whole and 1 to 4096 pixels");
    if (!galleryCase.build)
        throw std::invalid_argument("gallery case \"" + name + "\" has no build function");
    if (galleryCase.frames < 1)
        throw std::invalid_argument("gallery case \"" + name + "\": frames must be 1 or more");
    // The move comes last because name refers into galleryCase and the checks above still read it.
    cases_.push_back(std::move(galleryCase));
}

const GalleryCase* GalleryCases::Find(const std::string& name) const {
    // The pointer returned leads into the vector, so it is good only until the next Add.
    for (const GalleryCase& c : cases_)
        if (c.name == name) return &c;
    return nullptr;
}

GalleryCases GalleryCases::Everything() {
    GalleryCases cases;
#define GALLERY_FAMILY(Family) Add##Family##Cases(cases);
#include "host/gallery/GalleryFamilies.inc"
#undef GALLERY_FAMILY
    return cases;
}

}  // namespace host
