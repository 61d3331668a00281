#pragma once
// Letter spacing for a plain text label: moves each character's quad sideways so that the
// characters of a line stand `Spacing` further apart, keeping the line's first character
// (left alignment), its middle (centre) or its last character (right) in place. Lines are
// the text's line breaks, not automatic wrapping. A rich-text label drops its tags when
// it draws, so its quads do not match its text: it is logged and left alone.

#include <cstdint>

#include "platform/ui/MeshEffect.h"

class TextSpacing : public engine::Cloneable<TextSpacing, engine::MeshEffect> {
  public:
    // One line of the label in the mesh's triangle stream, six stream vertices per
    // character (its line break included).
    class Line {
      public:
        // The line that starts at that stream index and holds `length` characters.
        Line(std::int32_t startVertexIndex, std::int32_t length)
            : _startVertexIndex(startVertexIndex),
              _endVertexIndex(startVertexIndex + length * 6 - 1),
              _vertexCount(length * 6) {}
        std::int32_t StartVertexIndex() const { return _startVertexIndex; }
        // The last stream index of the line (inclusive).
        std::int32_t EndVertexIndex() const { return _endVertexIndex; }
        std::int32_t VertexCount() const { return _vertexCount; }

      private:
        std::int32_t _startVertexIndex;
        std::int32_t _endVertexIndex;
        std::int32_t _vertexCount;
    };

    enum class HorizontalAligmentType { Left = 0, Center = 1, Right = 2 };

    // Extra horizontal distance per character, in local units.
    float Spacing = 1.0f;

    void ModifyMesh(engine::MeshBuilder& builder) override;
};
