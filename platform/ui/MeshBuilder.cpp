/*
 * Collects vertices and indices in two lists that grow together, and converts between the indexed
 * form and the triangle stream. Indices count from the start of the whole vertex list, so the
 * appending methods take the current vertex count as their base before they push.
 */
#include "platform/ui/MeshBuilder.h"

#include "platform/ui/Mesh.h"

namespace engine {

void MeshBuilder::AddVert(Vector3 position, Color32 color, Vector4 uv0) {
    UiVertex v = UiVertex::Default();
    v.position = position;
    v.color = color;
    v.uv0 = uv0;
    vertices_.push_back(v);
}

void MeshBuilder::AddVert(Vector3 position, Color32 color, Vector4 uv0, Vector4 uv1, Vector3 normal, Vector4 tangent) {
    UiVertex v = UiVertex::Default();
    v.position = position;
    v.color = color;
    v.uv0 = uv0;
    v.uv1 = uv1;
    v.normal = normal;
    v.tangent = tangent;
    vertices_.push_back(v);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
}

// With 8 vertices already present the new ones are 8 to 11, and the indices added are 8, 9, 10 and
// 10, 11, 8.
void MeshBuilder::AddQuad(const UiVertex (&quad)[4]) {
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (const UiVertex& v : quad) vertices_.push_back(v);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

// Shared vertices are written out once per use, so a quad's 4 vertices become 6. A bad index
// throws std::out_of_range.
std::vector<UiVertex> MeshBuilder::GetTriangleStream() const {
    std::vector<UiVertex> stream;
    stream.reserve(indices_.size());
    for (std::uint32_t i : indices_) stream.push_back(vertices_.at(i));
    return stream;
}

void MeshBuilder::AddTriangleStream(const std::vector<UiVertex>& stream) {
    // Integer division drops the remainder: 8 vertices give 6, which is two triangles.
    const std::size_t whole = stream.size() / 3 * 3;
    for (std::size_t i = 0; i < whole; i += 3) {
        const auto first = static_cast<std::uint32_t>(vertices_.size());
        vertices_.push_back(stream[i]);
        vertices_.push_back(stream[i + 1]);
        vertices_.push_back(stream[i + 2]);
        AddTriangle(first, first + 1, first + 2);
    }
}

// An empty builder is valid.
bool MeshBuilder::IsValid() const {
    if (indices_.size() % 3 != 0) return false;
    for (std::uint32_t i : indices_)
        if (i >= vertices_.size()) return false;
    return true;
}

void MeshBuilder::FillMesh(Mesh& mesh) const {
    mesh.vertices = vertices_;
    mesh.indices = indices_;
}

}  // namespace engine
