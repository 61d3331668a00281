// Gallery cases of the small widgets: a fill-amount progress bar at three counts, digit
// rows and a centred damage number, with digit sprites drawn from a 3 x 5 texel font; cool-down
// covers, a name-number-scrollbar row, a press-and-hold detail popup and selectable buttons.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "host/gallery/GalleryCase.h"
#include "host/gallery/GalleryTextures.h"
#include "platform/ui/InputSimulator.h"
#include "platform/ui/Material.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Shader.h"
#include "platform/ui/SpriteImage.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiTrigger.h"
#include "ui/animation/UIAnimationBaseCtrl.h"
#include "ui/controls/CoolTimeBase.h"
#include "ui/controls/NumScrollTool.h"
#include "ui/controls/Part_DmgImageShow.h"
#include "ui/controls/Part_NumImageShow.h"
#include "ui/controls/Part_TouchToDetail.h"
#include "ui/controls/ProgressScrollFilled.h"
#include "ui/controls/SelectBtnCoolTime.h"

namespace host {

using engine::SceneObject;
using engine::SpriteImage;
using engine::TextAlignment;
using engine::TextLabel;
using T = GalleryTextures;

namespace {

// 3 x 5 glyphs, top row first; '#' is lit. Index 10 is the minus sign.
constexpr std::array<std::array<const char*, 5>, 11> kGlyphs = {{
    {"###", "#.#", "#.#", "#.#", "###"},
    {".#.", "##.", ".#.", ".#.", "###"},
    {"###", "..#", "###", "#..", "###"},
    {"###", "..#", "###", "..#", "###"},
    {"#.#", "#.#", "###", "..#", "..#"},
    {"###", "#..", "###", "..#", "###"},
    {"###", "#..", "###", "#.#", "###"},
    {"###", "..#", "..#", "..#", "..#"},
    {"###", "#.#", "###", "#.#", "###"},
    {"###", "#.#", "###", "..#", "###"},
    {"...", "...", "###", "...", "..."},
}};

// Glyph texels at 25 pixels per unit: a native size of 12 x 20 (4 units per texel).
std::shared_ptr<engine::Sprite> GlyphSprite(int glyph, engine::Color32 lit) {
    // The name gets the glyph's index, so the minus sign becomes "Glyph10". Width 3 and height 5
    // must match the strings of kGlyphs, since the loops below push exactly 3 x 5 = 15 texels.
    auto texture = std::make_shared<engine::Texture>("Glyph" + std::to_string(glyph), 3, 5);
    std::vector<engine::Color32> texels;
    // Texels go in row by row from the top, the order in which the rasteriser's Sample reads them
    // back; pushing the rows bottom first would turn the digits upside down. Unlit texels have
    // alpha 0, so what lies behind a glyph shows through its gaps.
    for (const char* row : kGlyphs[static_cast<std::size_t>(glyph)])
        for (int col = 0; col < 3; ++col)
            texels.push_back(row[col] == '#' ? lit : engine::Color32{0, 0, 0, 0});
    texture->SetTexels(std::move(texels));
    engine::Sprite::Settings settings;
    settings.pixelsPerUnit = 25;
    return std::make_shared<engine::Sprite>(std::to_string(glyph), texture, settings);
}

// The digits 0 to 9 in white, then the minus sign in red as the prefix sprite.
Part_NumImageShow::SpriteList DigitSprites() {
    // The position in this list is the meaning of a sprite: entry n is the digit n and entry 10 is
    // the minus sign, which the damage case picks as sprites[10]. Anything added has to go after
    // those.
    Part_NumImageShow::SpriteList sprites;
    for (int i = 0; i < 10; ++i) sprites.push_back(GlyphSprite(i, T::kWhite));
    sprites.push_back(GlyphSprite(10, T::kRed));
    return sprites;
}

// Digit slots under row, 16 apart from firstX.
template <class Part>
Part* DigitRow(GalleryScene& scene, SceneObject* row, int slots, float firstX) {
    // Part can be any component with an m_ImageNumList of image handles; the two digit parts of
    // this file both fit.
    auto* part = row->AddComponent<Part>();
    for (int i = 0; i < slots; ++i) {
        // Slots are appended from left to right, so slot 0 is the leftmost. With firstX -24 and
        // four slots they sit at -24, -8, 8 and 24, which centres the row; glyphs 12 wide leave
        // gaps of 4 between them.
        auto* image =
            scene.Add<SpriteImage>("Digit" + std::to_string(i), {firstX + 16.0f * i, 0}, {4, 4}, row);
        part->m_ImageNumList.push_back(engine::MakeHandle(image));
    }
    // The part comes back with its slots already listed, so a caller can call Init on the result
    // at once.
    return part;
}

// Makes a text under parent and hands it back, so that callers can store a handle to it in the
// part under test. The palette colour is a Color32 and goes through ToColor because the label
// takes the engine's other colour type.
TextLabel* Label(GalleryScene& scene, const std::string& name, engine::Vector2 fromCentre,
                 engine::Vector2 size, SceneObject* parent, int fontSize, TextAlignment alignment,
                 engine::Color32 color) {
    auto* label = scene.Add<TextLabel>(name, fromCentre, size, parent);
    label->SetFontSize(fontSize);
    label->SetAlignment(alignment);
    label->SetColor(engine::ToColor(color));
    return label;
}

// A blue item that opens a grey popup above it while held; `pressed` holds the pointer down
// on the item (the simulator goes away with the build, so the press is never released).
void TouchToDetail(GalleryScene& scene, bool pressed) {
    SceneObject* item = scene.MakeUi("Item", {0, -20}, {40, 40});
    item->AddComponent<SpriteImage>()->SetSprite(T::SpriteOf(T::Solid(T::kBlue)));
    auto* trigger = item->AddComponent<engine::UiTrigger>();
    using Kind = engine::UiTrigger::Kind;
    // The handlers are bound by name as text, which the compiler does not check: renaming either
    // method of the part means changing these strings too. The target is the item object, not the
    // part, which is added to it only further down.
    trigger->EntryFor(Kind::PointerDown).AddPersistentListener(engine::MakeHandle(item), "BtnEvt_PressDown");
    trigger->EntryFor(Kind::PointerUp).AddPersistentListener(engine::MakeHandle(item), "BtnEvt_PressUp");
    // The popup is a child of the item, so its offset counts from the item's centre: 50 above -20
    // puts it at 30 in the scene. At 36 high it spans 12 to 48, clear of the item's top edge at 0.
    SceneObject* popup = scene.MakeUi("Detail", {0, 50}, {120, 36}, item);
    popup->AddComponent<SpriteImage>()->SetSprite(T::SpriteOf(T::Solid(T::kGrey)));
    auto* detail =
        Label(scene, "Text", {0, 0}, {110, 30}, popup, 12, TextAlignment::MiddleCenter, T::kYellow);
    // This text hangs on the item and not on the popup, so switching the popup off does not take
    // it along.
    auto* anchor =
        Label(scene, "Anchor", {0, -30}, {100, 16}, item, 12, TextAlignment::MiddleCenter, T::kWhite);
    // The popup starts switched off, with its text inside it, so the closed case shows the state
    // before any press.
    popup->SetActive(false);

    auto* part = item->AddComponent<Part_TouchToDetail>();
    // The part gets the popup's transform here, while the other three fields take handles to
    // components.
    part->m_DetailRoot = engine::MakeHandle(&popup->Transform());
    part->m_AnchorText = engine::MakeHandle(anchor);
    part->m_DetailText = engine::MakeHandle(detail);
    part->m_trigger = engine::MakeHandle(trigger);
    // The text is handed over only once the label handles are in place, and before the press that
    // opens the popup.
    part->SetShowText("ATK+10");
    // The press has to come last, when trigger, listeners and part are all wired up; an earlier
    // one would find nothing to open.
    if (pressed) {
        engine::InputSimulator input(scene.GetWorld());
        // Pointer positions count from a corner of the scene with y upwards, while MakeUi counts
        // from the centre. In a 160 x 120 scene the item at (0, -20) is therefore pressed at (80,
        // 40).
        input.Press({scene.Size().x / 2, scene.Size().y / 2 - 20});  // the item's centre
    }
}

}  // namespace

// Each case hands over a builder that captures nothing and makes its own objects, textures and
// sprites in the scene it is given, so cases share no state and can be built in any order or more
// than once.
void AddWidgetCases(GalleryCases& cases) {
    cases.Add(
        {"widget_progress",
         "Progress bars (120 x 16, green fill over grey) fed the counts 0/4, 2/4 and 4/4, top to bottom",
         {160, 120},
         [](GalleryScene& scene) {
             const int counts[] = {0, 2, 4};
             for (int i = 0; i < 3; ++i) {
                 // World y grows upwards, so the bars at 30, 0 and -30 run from top to bottom in
                 // the order of counts.
                 SceneObject* bar = scene.MakeUi("Bar", {0, 30.0f - 30.0f * i}, {120, 16});
                 bar->AddComponent<SpriteImage>()->SetSprite(T::SpriteOf(T::Solid(T::kGrey)));
                 // The fill is exactly as large as the bar behind it, so its visible part reads
                 // directly as the fraction: 2 of 4 shows 60 of the 120 units in green and leaves
                 // 60 in grey.
                 auto* fill = scene.Add<SpriteImage>("Fill", {0, 0}, {120, 16}, bar);
                 fill->SetSprite(T::SpriteOf(T::Solid(T::kGreen)));
                 // The fraction only shows on an image of the Filled type; with another type the
                 // whole green rectangle would be drawn whatever the count.
                 fill->SetType(SpriteImage::Type::Filled);
                 fill->SetFillMethod(SpriteImage::FillMethod::Horizontal);
                 auto* progress = bar->AddComponent<ProgressScrollFilled>();
                 // The handle must be set before Fresh, which has no other way to reach the fill
                 // image.
                 progress->m_Handle = engine::MakeHandle(fill);
                 progress->Fresh(counts[i], 4, "");
             }
         }});
    cases.Add({"widget_digits",
               "Digit images in four slots 16 apart from x -24: 1234 above, 7 below (the other slots hidden)",
               {160, 120},
               [](GalleryScene& scene) {
                   // One list serves both rows; it holds shared pointers, so the sprites are not
                   // built twice.
                   const auto sprites = DigitSprites();
                   DigitRow<Part_NumImageShow>(scene, scene.MakeUi("Big", {0, 25}, {64, 20}), 4, -24)
                       ->Init(sprites, 1234, false);
                   // One digit in four slots tests the other end: three slots are left over and
                   // must not be drawn.
                   DigitRow<Part_NumImageShow>(scene, scene.MakeUi("Small", {0, -25}, {64, 20}), 4, -24)
                       ->Init(sprites, 7, false);
               }});
    cases.Add({"widget_damage_centred",
               "Damage number -42: a red minus prefix at 0 and digit slots at 16, 32, 48, centred on the "
               "middle (minus at -16, 4 at 0, 2 at 16)",
               {160, 120},
               [](GalleryScene& scene) {
                   SceneObject* row = scene.MakeUi("Damage", {0, 0}, {64, 20});
                   // The slots start at 16 because the prefix takes the place at 0, which keeps
                   // the spacing of 16 through the whole number.
                   auto* part = DigitRow<Part_DmgImageShow>(scene, row, 3, 16);
                   part->m_Image_PreText =
                       engine::MakeHandle(scene.Add<SpriteImage>("Prefix", {0, 0}, {4, 4}, row));
                   const auto sprites = DigitSprites();
                   // The value is passed as a positive 42; the minus comes only from the prefix
                   // sprite. Prefix and two digits occupy 0, 16 and 32, whose middle is 16, so
                   // centring moves them by -16 to -16, 0 and 16. The third slot stays unused and
                   // must not count towards the middle.
                   part->Init(sprites, 42, false, sprites[10]);
               }});
    cases.Add({"widget_cooltime",
               "Cool-downs on two blue 48 x 48 buttons: a grey cover filled from the bottom and a yellow "
               "counter, 1/4 remaining on the left, 3/4 on the right",
               {160, 120},
               [](GalleryScene& scene) {
                   // Counts out of the 4 passed to Fresh below. On a cover 48 high, 1 of 4 hides
                   // the lowest 12 units of the button and 3 of 4 the lowest 36.
                   const int remaining[] = {1, 3};
                   for (int i = 0; i < 2; ++i) {
                       SceneObject* button = scene.MakeUi("Button", {-36.0f + 72.0f * i, 0}, {48, 48});
                       button->AddComponent<SpriteImage>()->SetSprite(T::SpriteOf(T::Solid(T::kBlue)));
                       auto* cover = scene.Add<SpriteImage>("Cover", {0, 0}, {48, 48}, button);
                       cover->SetSprite(T::SpriteOf(T::Solid(T::kGrey)));
                       cover->SetType(SpriteImage::Type::Filled);
                       cover->SetFillMethod(SpriteImage::FillMethod::Vertical);
                       // The counter is added after the cover so that its yellow boxes lie over
                       // the grey and not under it.
                       auto* counter = Label(scene, "Counter", {0, 0}, {48, 48}, button, 16,
                                             TextAlignment::MiddleCenter, T::kYellow);
                       auto* cool = button->AddComponent<CoolTimeBase>();
                       cool->m_CoolImage = engine::MakeHandle(cover);
                       cool->m_CoolText = engine::MakeHandle(counter);
                       // Fresh comes after both handles are set, since it updates the cover and
                       // the counter together.
                       cool->Fresh(remaining[i], 4);
                   }
               }});
    cases.Add({"widget_num_scroll",
               "A name-number-scrollbar row fed 0.4, \"40/100\", \"HP\": white name boxes upper left, "
               "yellow number boxes upper right (size 16), a green handle over 0.4 of a grey bar",
               {160, 120},
               [](GalleryScene& scene) {
                   SceneObject* row = scene.MakeUi("Row", {0, 0}, {140, 60});
                   auto* tool = row->AddComponent<NumScrollTool>();
                   // The two texts split the row's width of 140 in halves: the name spans x -70 to
                   // 0 and the number 0 to 70. With their opposite alignments the boxes start at
                   // the outer edges and grow towards each other.
                   auto* name = Label(scene, "Name", {-35, 20}, {70, 20}, row, 16, TextAlignment::UpperLeft,
                                      T::kWhite);
                   auto* num = Label(scene, "Num", {35, 20}, {70, 20}, row, 16, TextAlignment::UpperRight,
                                     T::kYellow);
                   SceneObject* bar = scene.MakeUi("Scroll", {0, -20}, {140, 12}, row);
                   bar->AddComponent<SpriteImage>()->SetSprite(T::SpriteOf(T::Solid(T::kGrey)));
                   auto* scroll = bar->AddComponent<engine::Scrollbar>();
                   // The handle gets no size of its own; its extent comes from the anchors set
                   // below and then from the scrollbar. At 0.4 it covers 56 of the bar's 140
                   // units.
                   auto* handle = scene.Add<SpriteImage>("Handle", {0, 0}, {0, 0}, bar);
                   handle->SetSprite(T::SpriteOf(T::Solid(T::kGreen)));
                   // The scrollbar sets only the anchors along its axis: the handle spans the bar across.
                   handle->GetUiRect().SetAnchorMin({0, 0});
                   handle->GetUiRect().SetAnchorMax({1, 1});
                   scroll->handleRect = engine::MakeHandle(&handle->GetUiRect());
                   tool->m_NameText = engine::MakeHandle(name);
                   tool->m_NumText = engine::MakeHandle(num);
                   tool->m_Scroll = engine::MakeHandle(scroll);
                   // All three handles are set before this call, which feeds the text, the number
                   // and the scrollbar in one go.
                   tool->Fresh(0.4f, "40/100", "HP");
               }});
    cases.Add({"widget_touch_detail_closed",
               "A press-and-hold detail item (blue) before any press: the popup above it and the text "
               "under it are not shown",
               {160, 120},
               [](GalleryScene& scene) { TouchToDetail(scene, false); }});
    // This uses the same builder as the closed case, so the two pictures differ only by the press.
    cases.Add({"widget_touch_detail_open",
               "The same item held down by a simulated press: the grey popup shows \"ATK+10\" in yellow "
               "boxes and the text under the item in white",
               {160, 120},
               [](GalleryScene& scene) { TouchToDetail(scene, true); }});
    cases.Add({"widget_select_cooltime",
               "Selectable cool-down buttons, unselected on the left and selected on the right: only the "
               "selected one shows its yellow frame; its icon takes the highlight material, which draws "
               "the same blue (no shaders run here)",
               {160, 120},
               [](GalleryScene& scene) {
                   // One material is shared by both buttons; it is made outside the loop so that
                   // the selected and the unselected button get the same object.
                   const auto highlight =
                       std::make_shared<engine::Material>(engine::Shader::Register("UI/Highlight"));
                   for (int i = 0; i < 2; ++i) {
                       SceneObject* button = scene.MakeUi("Button", {-36.0f + 72.0f * i, 0}, {56, 56});
                       auto* frame = scene.Add<SpriteImage>("Frame", {0, 0}, {56, 56}, button);
                       frame->SetSprite(T::SpriteOf(T::Solid(T::kYellow)));
                       // The frame starts switched off, so a visible frame in the picture can only
                       // come from SwitchSelect.
                       frame->Owner().SetActive(false);
                       // The icon is added after the frame and is smaller, so a selected button
                       // shows a yellow border of (56 - 40) / 2 = 8 units around the blue.
                       auto* icon = scene.Add<SpriteImage>("Icon", {0, 0}, {40, 40}, button);
                       icon->SetSprite(T::SpriteOf(T::Solid(T::kBlue)));
                       // A controller without entries: the highlight is put on (it needs one) and
                       // no tween moves the icon.
                       auto* ani = icon->Owner().AddComponent<UIAnimationBaseCtrl>();
                       ani->m_AnimationObj = engine::MakeHandle(&icon->Owner());
                       auto* select = button->AddComponent<SelectBtnCoolTime>();
                       select->m_ImageSelected = engine::MakeHandle(frame);
                       select->m_IconImage = engine::MakeHandle(icon);
                       select->m_HighlitMat = highlight;
                       select->m_Ani = {engine::MakeHandle(ani)};
                       // Called last, when frame, icon, material and controller are known to the
                       // part. The left button gets an explicit false, so the unselected path runs
                       // too.
                       select->SwitchSelect(i == 1);
                   }
               }});
}

}  // namespace host
