#pragma once
// Builder of a graphic's mesh: a vertex list and a triangle list of 32-bit indices. A
// graphic fills one when it is rebuilt, its mesh effects then modify it, and the result is
// kept as the graphic's mesh. Also the "triangle stream" form (three vertices per
// triangle, no indices) that outline and spacing effects work on.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/ui/UiVertex.h"

namespace engine {

class Mesh;

class MeshBuilder {
public:
    void Clear() {
        vertices_.clear();
        indices_.clear();
    }
    std::size_t VertexCount() const { return vertices_.size(); }
    std::size_t IndexCount() const { return indices_.size(); }
    void Reserve(std::size_t vertices, std::size_t indices) {
        vertices_.reserve(vertices);
        indices_.reserve(indices);
    }

    void AddVert(const UiVertex& v) { vertices_.push_back(v); }
    // A default vertex with these values.
    void AddVert(Vector3 position, Color32 color, Vector4 uv0);
    void AddVert(Vector3 position, Color32 color, Vector4 uv0, Vector4 uv1, Vector3 normal, Vector4 tangent);
    // Indices are not checked here: IsValid tells, and a graphic drops an invalid mesh.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Four vertices and the triangles (0, 1, 2) and (2, 3, 0) among them.
    void AddQuad(const UiVertex (&quad)[4]);

    // Throw std::out_of_range for a bad index.
    const UiVertex& GetVertex(std::size_t index) const { return vertices_.at(index); }
    void SetVertex(std::size_t index, const UiVertex& v) { vertices_.at(index) = v; }

    // The vertices of every triangle in index order, three per triangle.
    std::vector<UiVertex> GetTriangleStream() const;
    // Appends the stream's vertices with one triangle per three of them (a trailing
    // incomplete triangle is ignored).
    void AddTriangleStream(const std::vector<UiVertex>& stream);
    // Clears the builder and fills it from the stream.
    void SetTriangleStream(const std::vector<UiVertex>& stream) {
        Clear();
        AddTriangleStream(stream);
    }

    const std::vector<UiVertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    // Every index refers to a vertex and the index count is a multiple of three.
    bool IsValid() const;
    // Copies the lists into the mesh asset.
    void FillMesh(Mesh& mesh) const;

private:
    std::vector<UiVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine
