/*
 * Walks the label's text and the mesh's triangle stream side by side and shifts each character's
 * vertices along x. The text is split into line lengths, each length becomes a Line covering a
 * range of stream positions, and a position's place in that range gives its character number and
 * so its shift. This rests on six stream positions per character, line breaks included; text and
 * mesh that disagree on this would shift the wrong glyphs.
 */
#include "ui/effects/TextSpacing.h"

#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/TextCodec.h"
#include "platform/io/EngineLog.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/TextBase.h"

namespace {

TextSpacing::HorizontalAligmentType AlignmentType(engine::TextAlignment alignment) {
    // The horizontal part repeats every three values: 0, 3 and 6 are left, 1, 4 and 7 centre, 2, 5
    // and 8 right.
    switch (static_cast<int>(alignment) % 3) {
        case 1:
            return TextSpacing::HorizontalAligmentType::Center;
        case 2:
            return TextSpacing::HorizontalAligmentType::Right;
        default:
            return TextSpacing::HorizontalAligmentType::Left;
    }
}

}  // namespace

void TextSpacing::ModifyMesh(engine::MeshBuilder& builder) {
    if (!IsActiveAndEnabled() || builder.VertexCount() == 0) return;
    const auto* label = Owner().GetComponent<engine::TextBase>();
    if (!label) {
        engine::EngineLog::Error("Missing Text component");
        return;
    }
    if (dynamic_cast<const engine::RichTextLabel*>(label)) {
        engine::EngineLog::Warning(
            "TextSpacing on \"" + Name() +
            "\": a rich-text label does not draw its tags, so its glyphs do not match its "
            "text; the spacing is not applied");
        return;
    }
    const HorizontalAligmentType alignment = AlignmentType(label->Alignment());
    const std::vector<engine::UiVertex> stream = builder.GetTriangleStream();
    const std::vector<std::uint32_t>& indices = builder.Indices();

    // Text lines in UTF-16 units; every line but the last also holds its line break.
    const std::u16string units = text::Utf8ToUtf16(label->GetText());
    std::vector<std::int32_t> lengths{0};
    for (char16_t unit : units) {
        if (unit == u'\n')
            lengths.push_back(0);
        else
            ++lengths.back();
    }

    // Each stream position names the builder vertex it came from; a vertex shared by two
    // positions of a quad is written once. (Works whatever the builder's layout, also when
    // an effect before this one left a plain triangle stream.)
    std::vector<bool> written(builder.VertexCount(), false);
    std::int32_t start = 0;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        const std::int32_t li = lengths[i];
        const bool last = i + 1 == lengths.size();
        // For "ab\ncd" the first line holds 3 characters with its break and covers positions 0 to
        // 17; the last holds 2 and covers 18 to 29. An empty last line ends before it starts, so
        // the loop skips it.
        const Line line(start, last ? li : li + 1);
        for (std::int32_t k = line.StartVertexIndex(); k <= line.EndVertexIndex(); ++k) {
            // The text may hold more characters than the mesh has quads; positions past the stream
            // are passed over.
            if (k < 0 || static_cast<std::size_t>(k) >= stream.size()) continue;
            const std::uint32_t target = indices[static_cast<std::size_t>(k)];
            if (written[target]) continue;
            const std::int32_t c = (k - line.StartVertexIndex()) / 6;
            float shift = 0;
            switch (alignment) {
                case HorizontalAligmentType::Left:
                    shift = Spacing * static_cast<float>(c);
                    break;
                case HorizontalAligmentType::Center:
                    // li leaves out the line break. Four characters move by -1.5, -0.5, 0.5 and
                    // 1.5 spacings, three by -1, 0 and 1, so the shifts add up to zero.
                    shift = Spacing * (static_cast<float>(c - li / 2) + (li % 2 == 0 ? 0.5f : 0.0f));
                    break;
                case HorizontalAligmentType::Right:
                    // Three characters move by -2, -1 and 0 spacings.
                    shift = Spacing * static_cast<float>(c - li + 1);
                    break;
            }
            engine::UiVertex v = stream[static_cast<std::size_t>(k)];
            v.position.x += shift;
            builder.SetVertex(target, v);
            written[target] = true;
        }
        start = line.EndVertexIndex() + 1;
    }
}
