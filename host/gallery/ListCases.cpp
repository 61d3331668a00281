// Gallery cases of the recycling list views mid-scroll: only the entries of the window
// exist, each a coloured rectangle labelled with its data index (blue even, green odd);
// parked entries wait off the picture at x -4000. Also the text logs in their scroll views,
// line n being n glyph boxes long so that a picture tells which lines are shown.

#include <memory>
#include <string>

#include "host/gallery/GalleryCase.h"
#include "host/gallery/GalleryTextures.h"
#include "platform/ui/ScrollPane.h"
#include "platform/ui/SpriteImage.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "ui/controls/TextScrollView.h"
#include "ui/controls/TextScroller.h"
#include "ui/controls/UIScroller.h"
#include "ui/controls/UIScrollerLine.h"

namespace host {

namespace {

// With both anchors and the pivot at (0, 1), the anchored position is the offset of the
// rectangle's top-left corner from its parent's top-left corner, y upwards, and the size delta is
// the plain size. The scroll offsets of the cases below rely on this.
void AnchorTopLeft(engine::UiRect& rect) {
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({0, 1});
    rect.SetPivot({0, 1});
}

// The owner of a case's list (a component on the view, so it lives as long as the scene):
// a queued entry first, else a new one, then the data's look.
class ListOwner : public engine::Behaviour, public IScrollWindow {
  public:
    // MakeListScene fills content and entry, and Provide needs both. The list handle is set only
    // by the case that passes this object to its list as the window; the grid case reaches Provide
    // through a callback and leaves it empty.
    engine::Handle<engine::UiRect> content;
    engine::Handle<engine::SceneObject> entry;
    engine::Handle<UIScroller> list;

    // While the list handle is empty a request is dropped without an error, and the picture would
    // then lack that entry.
    void FreshScrollItem(int n) override {
        if (UIScroller* l = list.Get()) Provide<ItemIndex>(*l, n);
    }
    void Reset() override {}

    // Shared by the list and the grid: List only has to offer _unUsedQueue, GetNewObj and
    // _itemList, and Entry is the item type that these hold.
    template <class Entry, class List>
    void Provide(List& target, int n) {
        std::shared_ptr<Entry> e;
        if (!target._unUsedQueue.empty()) {
            // The oldest parked entry is taken first, and popping it keeps one entry from being
            // both parked and shown.
            e = target._unUsedQueue.front();
            target._unUsedQueue.pop_front();
        } else {
            e = std::make_shared<Entry>();
            // Only an entry made here gets a view; one from the queue still has the view of its
            // earlier use. The content handle is dereferenced unchecked, so it must be set before
            // a list asks for entries.
            e->View = engine::Handle<UIViewBase>(target.GetNewObj(&content->Transform(), entry.Get()));
        }
        e->SetScroller(&target);
        // A reused entry still carries the index it had when it was parked, so the new one is set
        // on both paths.
        e->SetIndex(n);
        // Colour and text are rewritten for reused views too, which would otherwise show their old
        // data: a view that goes from index 2 to 7 turns from blue to green. An entry whose view
        // is gone skips this but is still listed.
        if (UIViewBase* v = e->View.Get()) {
            v->Owner().template GetComponent<engine::SpriteImage>()->SetColor(
                engine::ToColor(n % 2 == 0 ? GalleryTextures::kBlue : GalleryTextures::kGreen));
            // The name must be the one bound in the template's ObjList by MakeListScene.
            v->template GetCommon<engine::TextLabel>("Label")->SetText(std::to_string(n));
        }
        // The entry is moved into the list, so e is empty from here on and this has to stay the
        // last step.
        target._itemList.push_back(std::move(e));
    }
};

// A scroll view filling the picture, its content's top-left corner at the view's top-left
// moved by `scrolled`, and an entry template of the cell size with a label bound as "Label".
ListOwner* MakeListScene(GalleryScene& scene, engine::Vector2 cell, engine::Vector2 scrolled) {
    engine::SceneObject* view = scene.MakeUi("View", {0, 0}, scene.Size());
    auto* pane = view->AddComponent<engine::ScrollPane>();
    auto* content =
        scene.MakeUi("Content", {0, 0}, {scene.Size().x, 0}, view)->GetComponent<engine::UiRect>();
    AnchorTopLeft(*content);
    // The position is set after the anchors because it is measured from them. A positive y lifts
    // the content: with y 180 its top edge lies 180 above the view's, so what is 180 down the
    // content meets the top edge of the picture.
    content->SetAnchoredPosition(scrolled);
    pane->content = engine::Handle<engine::UiRect>(content);

    engine::World& world = scene.GetWorld();
    // Provide hands this template to GetNewObj for each new entry, so the components and children
    // that an entry needs have to be added here.
    engine::SceneObject* entry = world.CreateTemplate("Entry");
    auto* rect = entry->AddComponent<engine::UiRect>();
    AnchorTopLeft(*rect);
    rect->SetSizeDelta(cell);
    entry->AddComponent<engine::SpriteImage>();
    engine::SceneObject* label = world.CreateObject("Label", entry);
    auto* labelRect = label->AddComponent<engine::UiRect>();
    labelRect->SetSizeDelta(cell);
    labelRect->SetAnchoredPosition({0, 0});  // centred in the cell
    auto* text = label->AddComponent<engine::TextLabel>();
    text->SetFontSize(10);
    text->SetAlignment(engine::TextAlignment::MiddleCenter);
    // The binding lets Provide find the text by name. The image needs none, since it sits on the
    // entry itself.
    entry->AddComponent<UIViewBase>()->ObjList = {{"Label", label}};

    // The owner goes on the view, where the cases add their list component as well. Its list
    // handle stays empty here, as the kind of list is the caller's choice.
    auto* owner = view->AddComponent<ListOwner>();
    owner->content = engine::Handle<engine::UiRect>(content);
    owner->entry = engine::Handle<engine::SceneObject>(entry);
    return owner;
}

// A vertical, clamped scroll view without inertia filling the picture.
engine::ScrollPane* MakeTextView(GalleryScene& scene) {
    auto* pane = scene.Add<engine::ScrollPane>("View", {0, 0}, scene.Size());
    pane->horizontal = false;
    // Clamped and without inertia, the content neither swings past its ends nor drifts on after a
    // move, so the picture depends only on the steps that the case asks for.
    pane->movementType = engine::ScrollPane::MovementType::Clamped;
    pane->inertia = false;
    return pane;
}

}  // namespace

// Each case gives a name, a description, the picture size and a function that builds the scene; a
// last number, where present, is how many frames run before the picture is taken.
void AddListCases(GalleryCases& cases) {
    cases.Add({"list_mid_scroll",
               "A vertical recycling list of 30 items, 20-high cells 4 apart, five at a time, scrolled to "
               "7.5 cells: entries 7 (cut by the top edge) to 11 exist, nothing below",
               {160, 120},
               [](GalleryScene& scene) {
                   // A cell and its gap take 24, so the offset is 180, or 7.5 cells. Entry 7 spans
                   // 168 to 188 and shows only its last 8 units; entry 11 ends at 284. Entry 12
                   // would start at 288, still inside the view's 180 to 300, but lies outside the
                   // window of five. The x of 5 centres a 150-wide cell in 160.
                   ListOwner* owner = MakeListScene(scene, {150, 20}, {5, 7 * 24 + 12});
                   auto* list = owner->Owner().AddComponent<UIScroller>();
                   list->_movement = UIScroller::Arrangement::Vertical;
                   list->cellHeight = 20;
                   list->cellPadiding = 4;
                   list->viewCount = 5;
                   list->_content = owner->content;
                   list->ScrollView =
                       engine::Handle<engine::ScrollPane>(owner->Owner().GetComponent<engine::ScrollPane>());
                   // Set before Init receives the owner, because FreshScrollItem ignores requests
                   // until this handle is filled.
                   owner->list = engine::Handle<UIScroller>(list);
                   list->Init(owner, 30);
               }});
    cases.Add({"list_grid_mid_scroll",
               "A vertical recycling grid of 40 items, four 34 x 20 cells to a line 4 apart, five lines at a "
               "time, scrolled to line 2.5: indexes 8 (cut by the top edge) to 27 exist, nothing below",
               {160, 120},
               [](GalleryScene& scene) {
                   ListOwner* owner = MakeListScene(scene, {34, 20}, {6, 2 * 24 + 12});
                   auto* grid = owner->Owner().AddComponent<UIScrollerLine>();
                   grid->_movement = UIScrollerLine::Arrangement::Vertical;
                   grid->cellWidth = 34;
                   grid->cellHeight = 20;
                   grid->cellWidthSpace = 4;
                   grid->cellHeightSpace = 4;
                   grid->maxPerLine = 4;
                   grid->viewCount = 5;
                   grid->_content = owner->content;
                   grid->ScrollView =
                       engine::Handle<engine::ScrollPane>(owner->Owner().GetComponent<engine::ScrollPane>());
                   // The callback captures handles and not pointers. They are resolved at each
                   // call, and a null result stays null through dynamic_cast, so a call that finds
                   // either component gone does nothing.
                   const engine::Handle<engine::Component> self = owner->GetHandle();
                   const engine::Handle<engine::Component> target = grid->GetHandle();
                   grid->Init(
                       [self, target](int n) {
                           auto* o = dynamic_cast<ListOwner*>(self.Get());
                           auto* g = dynamic_cast<UIScrollerLine*>(target.Get());
                           if (o && g) o->Provide<ItemIndexLine>(*g, n);
                       },
                       40);
               }});
    cases.Add({"list_text_scroller_bottom",
               "A text scroller of 17 lines (size 12) in chunks of five lines, three at most, stepped to the "
               "bottom: lines 1 to 5 were recycled, 6 and 7 lie above the view, 8 to 17 fill it",
               {160, 120},
               [](GalleryScene& scene) {
                   engine::ScrollPane* pane = MakeTextView(scene);
                   auto* root = scene.MakeUi("Root", {0, 0}, {scene.Size().x, 0}, &pane->Owner())
                                    ->GetComponent<engine::UiRect>();
                   AnchorTopLeft(*root);
                   pane->content = engine::Handle<engine::UiRect>(root);

                   engine::SceneObject* line = scene.GetWorld().CreateTemplate("Line");
                   AnchorTopLeft(*line->AddComponent<engine::UiRect>());
                   auto* label = line->AddComponent<engine::TextLabel>();
                   label->SetFontSize(12);
                   label->SetColor(engine::ToColor(GalleryTextures::kYellow));

                   auto* scroller = pane->Owner().AddComponent<TextScroller>();
                   scroller->TextTemplate = engine::Handle<engine::TextLabel>(label);
                   scroller->MyScrollView = engine::Handle<engine::ScrollPane>(pane);
                   scroller->RootTextItem = engine::Handle<engine::UiRect>(root);
                   scroller->MaxItemNum = 3;
                   // Five lines at font size 12; a change to the template's font size has to be
                   // matched here to keep five lines to a chunk.
                   scroller->ItemHeight = 60;
                   scroller->ItemWidth = 160;
                   // Slow enough to take several steps over the content's 144.
                   scroller->MoveBottomSpd = 500;
                   // Boxes are half as wide as the font size, so the longest line takes 17 * 6 =
                   // 102 of the 160 and no line wraps, which would upset the line count.
                   for (int n = 1; n <= 17; ++n)
                       scroller->AddNewTextLine(std::string(static_cast<std::size_t>(n), 'x'));
                   scroller->MoveBottom();
               },
               // Five steps reach the bottom (four stop short); the rest change nothing.
               8});
    cases.Add({"list_text_view_line_cap",
               "A text scroll view capped at 4 line breaks after 7 lines (size 16): the cut keeps its "
               "break, so an empty line precedes lines 4 to 7",
               {160, 120},
               [](GalleryScene& scene) {
                   engine::ScrollPane* pane = MakeTextView(scene);
                   auto* text = scene.Add<engine::TextLabel>("Text", {0, 0}, scene.Size(), &pane->Owner());
                   text->SetFontSize(16);
                   text->SetColor(engine::ToColor(GalleryTextures::kGreen));
                   // The label's own rectangle is the scrolled content here; there is no root
                   // between them as in the case above.
                   pane->content = engine::Handle<engine::UiRect>(&text->GetUiRect());

                   auto* log = pane->Owner().AddComponent<TextScrollView>();
                   log->MyScrollView = engine::Handle<engine::ScrollPane>(pane);
                   log->ContentText = engine::Handle<engine::TextLabel>(text);
                   log->MaxLineNum = 4;
                   for (int n = 1; n <= 7; ++n)
                       log->AppendTextNewLine(std::string(static_cast<std::size_t>(n), 'x'));
               }});
}

}  // namespace host
