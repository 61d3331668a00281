#pragma once
// After-image trail behind a moving UI image: every m_CreateTime seconds it records its
// object's local position, and each record is drawn by a copy of the image (a clone of the
// image's object, placed under this object's parent) whose alpha falls from 1 to 0 over
// m_DisableTime seconds. The pool of copies only grows while the component is enabled;
// disabling destroys the copies (the records stay and go on fading after the next enable).
// A copy never carries a live ImageGhost (not even one deeper in its tree), and a clone of a
// trailing object starts without the original's records or copies. An image on an ancestor
// of the trailing object is refused (logged once, no trail): each copy of it would be placed
// inside it and carry every earlier copy.

#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/SpriteImage.h"

class ImageGhost : public engine::Cloneable<ImageGhost> {
  public:
    // One record of the trail.
    struct GhostElem {
        float m_CurValue = 0;   // the record's alpha: 1 when made, falling to 0
        engine::Vector3 m_Pos;  // local position of the trailing object when made

        GhostElem() = default;
        GhostElem(float value, engine::Vector3 pos) : m_CurValue(value), m_Pos(pos) {}
    };

    ImageGhost() = default;
    // Copies the settings only: the records and the pool of copies stay with the original,
    // so tearing the clone down never touches the original's trail.
    ImageGhost(const ImageGhost& other);

    // The image to copy; when empty at start, the image on the same object.
    engine::Handle<engine::SpriteImage> m_MyImage;
    // Seconds between two records.
    float m_CreateTime = 0.1f;
    // Fade time of one record, from alpha 1 to 0; 0 or less removes records at once.
    float m_DisableTime = 0.4f;
    // Kept with the template; not read.
    bool m_IsSpawn = false;
    // Its own transform, taken at start (read by the library).
    engine::Handle<engine::Transform> m_MyTrans;

    // Makes parentTran the parent of childTran, then resets its local position to zero and
    // its local scale to one; also its local rotation (isRotationZero), and its rectangle's
    // size delta and position (isLayoutRectZero, when it has a rectangle).
    static void SetParent(engine::Transform* childTran, engine::Transform* parentTran, bool isLayoutRectZero,
                          bool isRotationZero);

    // Grows curList to needNum entries with clones of sourceObj placed under parentTrans:
    // each clone's T goes into the list and every ImageGhost in the clone's tree is
    // destroyed at once, so a copy never starts a trail of its own. A clone without a T is
    // destroyed and the list stops growing; so does the loop once the clones' enable
    // handlers destroyed the source or the parent.
    template <class T>
    static void AddInstantiate(std::vector<engine::Handle<T>>& curList, engine::SceneObject& sourceObj,
                               engine::Transform* parentTrans, int needNum) {
        engine::World& world = sourceObj.GetWorld();
        engine::World::KeepAliveScope keep(world);
        while (static_cast<int>(curList.size()) < needNum) {
            if (!sourceObj.IsAlive() || (parentTrans && !parentTrans->IsAlive())) return;
            engine::SceneObject* clone =
                world.Instantiate(sourceObj, parentTrans ? &parentTrans->Owner() : nullptr);
            if (!clone->IsAlive()) return;
            SetParent(&clone->Transform(), parentTrans, false, true);
            for (ImageGhost* ghost : clone->GetComponentsInChildren<ImageGhost>(true))
                world.DestroyImmediate(ghost);
            T* component = clone->GetComponent<T>();
            if (!component) {
                world.Destroy(clone);
                return;
            }
            curList.push_back(engine::MakeHandle(component));
        }
    }

    const std::vector<GhostElem>& Records() const { return m_ghostDataList; }
    const std::vector<engine::Handle<engine::SpriteImage>>& Copies() const { return m_ghostImageList; }

  protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;

  private:
    void Fade(float dt);
    void Record(float dt);
    void Draw();

    float m_curOffset = 0;                   // time gathered toward the next record
    std::vector<GhostElem> m_ghostDataList;  // live records, oldest first
    std::vector<engine::Handle<engine::SpriteImage>> m_ghostImageList;  // copy i draws record i
    bool reportedMissing_ = false;
    bool reportedAncestor_ = false;
};
