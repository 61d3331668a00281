/*
 * GetPreferredSize forces a layout pass and then reads each axis through
 * HandleSelfFittingAlongAxis, which runs no pass of its own when called directly. The rectangle
 * and the fitter come from lookups kept in handles.
 */
#include "ui/layout/ContentImmediate.h"

#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/io/EngineLog.h"
#include "platform/ui/LayoutQuery.h"
#include "platform/ui/UiLayout.h"

engine::UiRect* ContentImmediate::layoutRect() {
    // The lookup repeats while the handle is empty, so a rectangle added later is still found; the
    // size fitter's lookup works the same way.
    if (!m_LayoutRect) m_LayoutRect = engine::MakeHandle(engine::UiRect::Of(Owner()));
    return m_LayoutRect.Get();
}

engine::SizeFitter* ContentImmediate::contentSizeFitter() {
    if (!m_ContentSizeFitter)
        m_ContentSizeFitter = engine::MakeHandle(Owner().GetComponent<engine::SizeFitter>());
    return m_ContentSizeFitter.Get();
}

engine::Vector2 ContentImmediate::GetPreferredSize() {
    // Without a rectangle nothing is rebuilt, and both reads log an error and give 0.
    if (engine::UiRect* rect = layoutRect()) engine::UiLayout::RebuildImmediate(*rect);
    return {HandleSelfFittingAlongAxis(0), HandleSelfFittingAlongAxis(1)};
}

float ContentImmediate::HandleSelfFittingAlongAxis(int axis) {
    engine::UiRect* rect = layoutRect();
    if (!rect) {
        engine::EngineLog::Error(engine::ObjectText(&Owner()) + " has no rectangle to measure");
        return 0;
    }
    const engine::SizeFitter* fitter = contentSizeFitter();
    // Logged per axis, so one GetPreferredSize call without a fitter logs twice.
    if (!fitter)
        engine::EngineLog::Error(engine::ObjectText(&Owner()) +
                                 " has no size fitter; ContentImmediate reads the preferred size");
    else if (fitter->FitAlong(axis) == engine::SizeFitter::FitMode::MinSize)
        return engine::LayoutQuery::MinSize(*rect, axis);
    return engine::LayoutQuery::PreferredSize(*rect, axis);
}
