#pragma once
// The attachments of the skeletal runtime that carry no texture: the common base, the base of
// shapes given by vertices, and the bounding-box, path, point and clipping kinds. Region and
// mesh attachments have headers of their own. Attachments are shared (skins, slots and the
// code that built them hold the same object), so they travel as std::shared_ptr.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::skeletal {

// A read-only float array that may be shared with the data it was built from.
using SharedFloats = std::shared_ptr<const std::vector<float>>;

class Attachment {
  public:
    explicit Attachment(std::string name) : name_(std::move(name)) {}
    virtual ~Attachment() = default;
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

    const std::string& Name() const { return name_; }

  private:
    std::string name_;
};

// A shape given by vertices. Without bones, Vertices holds plain positions (x, y pairs).
// With bones, Bones holds for each vertex its bone count followed by that many bone
// indices, and Vertices holds for each of those bones x, y and the weight.
class VertexAttachment : public Attachment {
  public:
    using Attachment::Attachment;

    int WorldVerticesLength = 0;  // number of floats of the vertices in world space (2 per vertex)
    SharedFloats Vertices;
    std::optional<std::vector<int>> Bones;  // none: the vertices are not weighted
};

class BoundingBoxAttachment : public VertexAttachment {
  public:
    using VertexAttachment::VertexAttachment;
};

class PathAttachment : public VertexAttachment {
  public:
    using VertexAttachment::VertexAttachment;

    bool Closed = false;
    bool ConstantSpeed = true;
    SharedFloats Lengths;  // length of each curve of the path
};

class PointAttachment : public Attachment {
  public:
    using Attachment::Attachment;

    float X = 0, Y = 0, Rotation = 0;
};

class ClippingAttachment : public VertexAttachment {
  public:
    using VertexAttachment::VertexAttachment;
};

}  // namespace engine::skeletal
