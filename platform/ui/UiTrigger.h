#pragma once
// Event trigger: a behaviour that answers every UI input receiver role and runs, for each
// kind of event it gets, the listeners of the entries set for that kind (template listeners
// first, then code listeners, as UiEvent does). The handlers are virtual so that gesture
// components can build on them; an override that wants the entries run calls the base.

#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/EventReceivers.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class UiTrigger : public Behaviour,
                  public PointerEnterReceiver,
                  public PointerExitReceiver,
                  public DragReceiver,
                  public DropReceiver,
                  public PointerDownReceiver,
                  public PointerUpReceiver,
                  public PointerClickReceiver,
                  public SelectReceiver,
                  public DeselectReceiver,
                  public ScrollReceiver,
                  public MoveReceiver,
                  public UpdateSelectedReceiver,
                  public InitializeDragReceiver,
                  public BeginDragReceiver,
                  public EndDragReceiver,
                  public SubmitReceiver,
                  public CancelReceiver {
public:
    // The kinds of event, one per receiver role.
    enum class Kind {
        PointerEnter = 0,
        PointerExit = 1,
        Drag = 2,
        Drop = 3,
        PointerDown = 4,
        PointerUp = 5,
        PointerClick = 6,
        Select = 7,
        Deselect = 8,
        Scroll = 9,
        UpdateSelected = 10,
        InitializePotentialDrag = 11,
        BeginDrag = 12,
        EndDrag = 13,
        Submit = 14,
        Cancel = 15,
        Move = 16,
    };
    // Listeners get the event as its base; pointer and move listeners cast it back.
    using Callback = UiEvent<InputEvent&>;
    struct Entry {
        Kind kind = Kind::PointerClick;
        Callback callback;
    };

    UiTrigger() = default;
    UiTrigger(const UiTrigger&) = default;
    ENGINE_CLONEABLE(UiTrigger)

    // The entries in the order set; several may share a kind, and all of them run.
    std::vector<Entry> triggers;

    // The first entry of the kind, added when there is none.
    Callback& EntryFor(Kind kind);
    // The first entry of the kind, or nullptr.
    const Callback* FindEntry(Kind kind) const;

    void OnPointerEnter(PointerEvent& event) override { Execute(Kind::PointerEnter, event); }
    void OnPointerExit(PointerEvent& event) override { Execute(Kind::PointerExit, event); }
    void OnDrag(PointerEvent& event) override { Execute(Kind::Drag, event); }
    void OnDrop(PointerEvent& event) override { Execute(Kind::Drop, event); }
    void OnPointerDown(PointerEvent& event) override { Execute(Kind::PointerDown, event); }
    void OnPointerUp(PointerEvent& event) override { Execute(Kind::PointerUp, event); }
    void OnPointerClick(PointerEvent& event) override { Execute(Kind::PointerClick, event); }
    void OnSelect(InputEvent& event) override { Execute(Kind::Select, event); }
    void OnDeselect(InputEvent& event) override { Execute(Kind::Deselect, event); }
    void OnScroll(PointerEvent& event) override { Execute(Kind::Scroll, event); }
    void OnMove(MoveEvent& event) override { Execute(Kind::Move, event); }
    void OnUpdateSelected(InputEvent& event) override { Execute(Kind::UpdateSelected, event); }
    void OnInitializePotentialDrag(PointerEvent& event) override {
        Execute(Kind::InitializePotentialDrag, event);
    }
    void OnBeginDrag(PointerEvent& event) override { Execute(Kind::BeginDrag, event); }
    void OnEndDrag(PointerEvent& event) override { Execute(Kind::EndDrag, event); }
    void OnSubmit(InputEvent& event) override { Execute(Kind::Submit, event); }
    void OnCancel(InputEvent& event) override { Execute(Kind::Cancel, event); }

protected:
    // Runs every entry of the kind, in order, until one destroys this trigger's object.
    void Execute(Kind kind, InputEvent& event);
    void OnCloned(const CloneMap& map) override;
};

}  // namespace engine
