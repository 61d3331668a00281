#pragma once
// Base of everything the UI draws: colour, material (its own or the toolkit's default),
// main texture, raycast target flag, and the rebuild pipeline. Changes mark the graphic
// dirty; in the world's UI-rebuild phase every dirty graphic that is active and enabled
// fills a MeshBuilder (PopulateMesh), its active mesh effects modify it in component
// order, and the result becomes the graphic's mesh. A graphic needs a UiRect on its object
// and adds one when created without it.
//
// Sections: appearance / dirty marks and rebuild / raycasts.

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Material.h"
#include "platform/ui/MeshBuilder.h"
#include "platform/ui/Texture.h"

namespace engine {

class Camera;
class Canvas;
class UiRect;
class World;

class Graphic : public Behaviour {
public:
    // ---- Appearance
    Color GetColor() const { return color_; }
    // Marks the vertices dirty when the colour changes.
    void SetColor(Color color);
    // The material set on this graphic; null when it draws with the default material.
    const std::shared_ptr<Material>& OwnMaterial() const { return material_; }
    // The material it draws with: its own, else DefaultMaterial().
    std::shared_ptr<Material> GetMaterial() const;
    // Null clears the graphic's own material. Marks the material dirty on a change.
    void SetMaterial(std::shared_ptr<Material> material);
    virtual std::shared_ptr<Material> DefaultMaterial() const { return Material::DefaultUi(); }
    // The one way to change how this graphic alone draws: a material of its own, copied once
    // from what it draws with (its set material or the default), set as its material and
    // kept; later calls return the same copy. When another material was set since, that one
    // is copied in its turn. Shared materials are never written through it.
    std::shared_ptr<Material> EditableMaterial();
    // The texture it draws with; the default white texture unless a subclass says otherwise.
    virtual std::shared_ptr<Texture> MainTexture() const { return Texture::White(); }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    bool Maskable() const { return maskable_; }
    void SetMaskable(bool value) { maskable_ = value; }

    // The object's UiRect (added first when the object has none).
    UiRect& GetUiRect() const;
    // The nearest active and enabled canvas on this object or an ancestor; nullptr if none.
    Canvas* GetCanvas() const;
    // The rectangle the mesh covers (no pixel snapping here: the UiRect's rectangle).
    Rect GetPixelAdjustedRect() const;

    // ---- Dirty marks and rebuild
    struct DirtyCounts {
        int layout = 0;
        int vertices = 0;
        int material = 0;
    };
    void SetAllDirty();
    void SetLayoutDirty();
    void SetVerticesDirty();
    void SetMaterialDirty();
    bool IsDirty() const { return verticesDirty_ || materialDirty_ || layoutDirty_; }
    // How often each mark was set since the graphic was made.
    DirtyCounts GetDirtyCounts() const { return counts_; }
    // Rebuilds now when dirty; RebuildNow rebuilds in any case. An invalid mesh (an index
    // beyond the vertices) is dropped with an error on the engine log; a population or mesh
    // effect that throws is logged once (exception kind) and leaves an empty mesh. Either
    // way the marks are cleared.
    void Rebuild();
    void RebuildNow();
    // The mesh of the last rebuild (empty before the first).
    const MeshBuilder& GetMesh() const { return mesh_; }
    int RebuildCount() const { return rebuildCount_; }
    // Rebuilds every dirty graphic of the world that is active and enabled, in object
    // order (what the UI-rebuild phase does).
    static void RebuildDirty(World& world);

    // ---- Raycasts
    // Whether a screen point hits this graphic: it is active and enabled, a raycast target,
    // under a canvas, the point lies in its rectangle and Raycast accepts it.
    bool HitsScreenPoint(Vector2 screen, const Camera* eventCamera) const;
    // The filter walk: from this object up to the nearest canvas that sorts on its own,
    // every canvas group must block raycasts (until one ignores its parents) and every
    // active HitFilter must accept the point.
    virtual bool Raycast(Vector2 screen, const Camera* eventCamera) const;

protected:
    Graphic() = default;
    Graphic(const Graphic& other);

    // Fills the builder with the graphic's mesh; the default is one quad over the rectangle
    // in the graphic's colour, UVs 0..1, corners bottom-left, top-left, top-right,
    // bottom-right.
    virtual void PopulateMesh(MeshBuilder& builder);

    // Subclasses that override these call them first.
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void MarkForRebuild();

    bool attached_ = false;  // OnCreate ran
    Color color_ = Color::White();
    std::shared_ptr<Material> material_;
    // The copy EditableMaterial made; not taken by clones, which make their own.
    std::shared_ptr<Material> editableCopy_;
    bool raycastTarget_ = true;
    bool maskable_ = true;
    bool layoutDirty_ = true;
    bool verticesDirty_ = true;
    bool materialDirty_ = true;
    DirtyCounts counts_;
    MeshBuilder mesh_;
    int rebuildCount_ = 0;
};

}  // namespace engine
