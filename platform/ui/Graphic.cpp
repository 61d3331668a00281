/*
 * Builds and caches the mesh of a UI element and decides whether a screen point hits it. Changes
 * set dirty flags and make sure the world has a rebuild phase, which calls RebuildDirty once the
 * graphic is attached. RebuildNow then fills a MeshBuilder through PopulateMesh, lets the mesh
 * effects alter it, applies the group alpha and stores the result. Hit tests run from
 * HitsScreenPoint into Raycast, which walks up the ancestors.
 */
#include "platform/ui/Graphic.h"

#include <map>
#include <memory>
#include <string>

#include "platform/core/ExceptionText.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/io/EngineLog.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HitFilter.h"
#include "platform/ui/MeshEffect.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiRect.h"

namespace engine {

namespace {

// Registers the UI-rebuild phase once per world. The phase hook owns the token object; the
// map only observes it, so an entry of a dead world has expired (also when a new world is
// later made at the same address).
struct RebuildPhase {
    explicit RebuildPhase(World& w) : world(&w) {}
    World* world;
};

void EnsureRebuildPhase(World& world) {
    static std::map<const World*, std::weak_ptr<RebuildPhase>> phases;
    // A world seen for the first time gets an empty entry here, which reads as expired. The sweep
    // drops it with the dead ones before the new token is stored.
    if (!phases[&world].expired()) return;
    std::erase_if(phases, [](const auto& entry) { return entry.second.expired(); });
    auto phase = std::make_shared<RebuildPhase>(world);
    // The lambda's copy of the pointer is what keeps the token alive after this function returns.
    world.AddFramePhase(FramePhase::UiRebuild, [phase] { Graphic::RebuildDirty(*phase->world); });
    phases[&world] = phase;
}

}  // namespace

// The mesh, the dirty state, attached_ and the editable copy are not carried over. Both graphics
// share one material until one of them is given another or asks for an editable one.
Graphic::Graphic(const Graphic& other)
    : Behaviour(other),
      color_(other.color_),
      material_(other.material_),
      raycastTarget_(other.raycastTarget_),
      maskable_(other.maskable_) {}

void Graphic::SetColor(Color color) {
    // Setting the same colour again costs no rebuild.
    if (color == color_) return;
    color_ = color;
    SetVerticesDirty();
}

std::shared_ptr<Material> Graphic::GetMaterial() const { return material_ ? material_ : DefaultMaterial(); }

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    if (material == material_) return;
    material_ = std::move(material);
    SetMaterialDirty();
}

std::shared_ptr<Material> Graphic::EditableMaterial() {
    // The earlier copy is reused only while it is still the material in use. After SetMaterial has
    // put another in place, a new copy is made from that one.
    if (editableCopy_ && material_ == editableCopy_) return editableCopy_;
    const std::shared_ptr<Material> source = GetMaterial();
    editableCopy_ = source ? std::make_shared<Material>(*source) : std::make_shared<Material>(nullptr);
    // Going through SetMaterial marks the material dirty as well as storing it.
    SetMaterial(editableCopy_);
    return editableCopy_;
}

UiRect& Graphic::GetUiRect() const {
    UiRect* rect = UiRect::Of(Owner());
    if (!rect) rect = Owner().AddComponent<UiRect>();
    return *rect;
}

Canvas* Graphic::GetCanvas() const { return Canvas::Of(Owner()); }

Rect Graphic::GetPixelAdjustedRect() const { return GetUiRect().GetRect(); }

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

// The flag and the count are kept even before OnCreate; only the calls that need a world or a
// UiRect wait for attached_.
void Graphic::SetLayoutDirty() {
    layoutDirty_ = true;
    ++counts_.layout;
    MarkForRebuild();
    // A size that layout reads (a text's preferred size) may have changed.
    if (attached_) UiLayout::MarkForRebuild(GetUiRect());
}

void Graphic::SetVerticesDirty() {
    verticesDirty_ = true;
    ++counts_.vertices;
    MarkForRebuild();
}

void Graphic::SetMaterialDirty() {
    materialDirty_ = true;
    ++counts_.material;
    MarkForRebuild();
}

void Graphic::MarkForRebuild() {
    // Only components whose OnCreate ran have a world (copies being made and template
    // components have none to step them).
    if (attached_) EnsureRebuildPhase(GetWorld());
}

void Graphic::Rebuild() {
    if (IsDirty()) RebuildNow();
}

void Graphic::RebuildNow() {
    MeshBuilder builder;
    try {
        PopulateMesh(builder);
        // Effects run in component order, each on the mesh the one before it left.
        for (MeshEffect* effect : Owner().GetComponents<MeshEffect>())
            if (effect->IsActiveAndEnabled()) effect->ModifyMesh(builder);
    } catch (...) {
        // One failing graphic must not stop the others (nor throw again every frame): it
        // draws nothing until something marks it dirty again.
        LogException(std::current_exception(), "Graphic " + Name() + ": mesh rebuild");
        builder.Clear();
    }
    // Canvas groups fade what they cover: their alpha scales the final vertex alphas.
    if (const float groupAlpha = UiGroup::EffectiveAlpha(Owner()); groupAlpha != 1) {
        for (std::size_t i = 0; i < builder.VertexCount(); ++i) {
            UiVertex v = builder.GetVertex(i);
            // The byte is scaled as a fraction: alpha 200 under a group alpha of 0.5 becomes 200 /
            // 255 * 0.5, about 0.39, before it is turned back into a byte.
            v.color.a = ToByteChannel(v.color.a / 255.0f * groupAlpha);
            builder.SetVertex(i, v);
        }
    }
    // Cleared after the mesh code has run, so marking this graphic dirty from PopulateMesh or a
    // mesh effect does not lead to another rebuild.
    layoutDirty_ = verticesDirty_ = materialDirty_ = false;
    ++rebuildCount_;
    // Checked last because mesh effects can change vertices and triangles too; a dropped mesh
    // leaves the graphic empty.
    if (!builder.IsValid()) {
        EngineLog::Error("Graphic " + Name() + ": the mesh refers to missing vertices and was dropped");
        builder.Clear();
    }
    mesh_ = std::move(builder);
}

void Graphic::RebuildDirty(World& world) {
    for (SceneObject* object : world.Objects()) {
        // Graphics that are inactive or disabled are passed over and keep their dirty flags.
        if (!object->ActiveInHierarchy()) continue;
        for (Graphic* g : object->GetComponents<Graphic>())
            if (g->IsActiveAndEnabled() && g->IsDirty()) g->RebuildNow();
    }
}

// Draws one quad over the rect. The corners run clockwise from the bottom left as vertices 0 to 3,
// with texture coordinates from 0 to 1, and the two triangles share the diagonal from 0 to 2.
void Graphic::PopulateMesh(MeshBuilder& builder) {
    const Rect r = GetPixelAdjustedRect();
    const Color32 c = ToColor32(color_);
    builder.AddVert({r.XMin(), r.YMin(), 0}, c, {0, 0, 0, 0});
    builder.AddVert({r.XMin(), r.YMax(), 0}, c, {0, 1, 0, 0});
    builder.AddVert({r.XMax(), r.YMax(), 0}, c, {1, 1, 0, 0});
    builder.AddVert({r.XMax(), r.YMin(), 0}, c, {1, 0, 0, 0});
    builder.AddTriangle(0, 1, 2);
    builder.AddTriangle(2, 3, 0);
}

void Graphic::OnCreate() {
    // From here on, marking the graphic dirty may use its world and its UiRect.
    attached_ = true;
    if (!UiRect::Of(Owner())) Owner().AddComponent<UiRect>();
}

// Marks everything, since the rebuild phase passed this graphic over while it was disabled.
void Graphic::OnEnable() { SetAllDirty(); }

void Graphic::OnDisable() {}

bool Graphic::HitsScreenPoint(Vector2 screen, const Camera* eventCamera) const {
    // The flags and the rectangle are tested first, so the walk over the ancestors runs only for
    // points inside the rect.
    if (!IsActiveAndEnabled() || !raycastTarget_ || !GetCanvas()) return false;
    if (!GetUiRect().ContainsScreenPoint(screen, eventCamera)) return false;
    return Raycast(screen, eventCamera);
}

// Starts at the graphic's own object and goes up; one active group that does not block raycasts,
// or one active filter that refuses the point, is enough to reject the hit.
bool Graphic::Raycast(Vector2 screen, const Camera* eventCamera) const {
    bool groupsApply = true;
    for (const engine::Transform* t = &Transform(); t; t = t->Parent()) {
        const SceneObject& object = t->Owner();
        bool ownSorting = false;
        for (Component* c : object.Components()) {
            if (auto* canvas = dynamic_cast<Canvas*>(c); canvas && canvas->IsActiveAndEnabled() && canvas->OverrideSorting())
                ownSorting = true;
            if (auto* group = dynamic_cast<UiGroup*>(c); group && groupsApply && group->IsActiveAndEnabled()) {
                if (!group->BlocksRaycasts()) return false;
                // Takes effect at once, also for a later group on this same object. Hit filters
                // higher up are still asked.
                if (group->IgnoreParentGroups()) groupsApply = false;
            }
            if (auto* filter = dynamic_cast<HitFilter*>(c); filter && c->IsActiveAndEnabled())
                if (!filter->HitTest(screen, eventCamera)) return false;
        }
        // Tested after the whole component list, so groups and filters beside the overriding
        // canvas still count, while those on its ancestors do not.
        if (ownSorting) break;
    }
    return true;
}

}  // namespace engine
