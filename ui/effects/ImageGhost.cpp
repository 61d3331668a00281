#include "ui/effects/ImageGhost.h"

#include <algorithm>

#include "foundation/TDebug.h"
#include "platform/core/Time.h"
#include "platform/ui/UiRect.h"

ImageGhost::ImageGhost(const ImageGhost& other)
    : Cloneable(other),
      m_MyImage(other.m_MyImage),
      m_CreateTime(other.m_CreateTime),
      m_DisableTime(other.m_DisableTime),
      m_IsSpawn(other.m_IsSpawn),
      m_MyTrans(other.m_MyTrans) {}

void ImageGhost::OnCloned(const engine::CloneMap& map) {
    m_MyImage = map.Remap(m_MyImage);
    m_MyTrans = map.Remap(m_MyTrans);
}

void ImageGhost::SetParent(engine::Transform* childTran, engine::Transform* parentTran, bool isLayoutRectZero,
                           bool isRotationZero) {
    if (!childTran) return;
    childTran->SetParent(parentTran);
    childTran->SetLocalPosition({0, 0, 0});
    childTran->SetLocalScale({1, 1, 1});
    if (isRotationZero) childTran->SetLocalRotation(engine::Quaternion::Identity());
    if (isLayoutRectZero) {
        if (engine::UiRect* rect = engine::UiRect::Of(childTran->Owner())) {
            rect->SetSizeDelta({0, 0});
            childTran->SetLocalPosition({0, 0, 0});
        }
    }
}

void ImageGhost::OnStart() {
    if (!m_MyImage) m_MyImage = engine::MakeHandle(Owner().GetComponent<engine::SpriteImage>());
    m_MyTrans = engine::MakeHandle(&Transform());
}

void ImageGhost::OnUpdate() {
    const float dt = engine::Time::DeltaTime();
    Fade(dt);
    Record(dt);
    Draw();
}

void ImageGhost::Fade(float dt) {
    // A fade time of 0 or less fades at once (dividing by it would leave NaN records that
    // never go when the frame time is 0).
    if (!(m_DisableTime > 0)) {
        m_ghostDataList.clear();
        return;
    }
    for (auto it = m_ghostDataList.begin(); it != m_ghostDataList.end();) {
        it->m_CurValue -= dt / m_DisableTime;
        if (it->m_CurValue <= 0)
            it = m_ghostDataList.erase(it);
        else
            ++it;
    }
}

void ImageGhost::Record(float dt) {
    m_curOffset += dt;
    if (m_curOffset > m_CreateTime) {
        m_curOffset -= m_CreateTime;
        engine::Transform* trans = m_MyTrans.Get();
        m_ghostDataList.emplace_back(1.0f, trans ? trans->LocalPosition() : Transform().LocalPosition());
    }
}

void ImageGhost::Draw() {
    engine::SpriteImage* image = m_MyImage.Get();
    engine::Transform* trans = m_MyTrans.Get();
    engine::Transform* parent = trans ? trans->Parent() : nullptr;
    if (!image || !parent) {
        // The copies need an image to clone and a parent to live under.
        if (!reportedMissing_)
            TDebug::LogErrorFormat("ImageGhost on \"{0}\" has no {1}: no trail is drawn", Owner().Name(),
                                   image ? "parent" : "image");
        reportedMissing_ = true;
        return;
    }
    if (trans->IsChildOf(image->Transform()) && &trans->Owner() != &image->Owner()) {
        if (!reportedAncestor_)
            TDebug::LogErrorFormat(
                "ImageGhost on \"{0}\" has its image on its ancestor \"{1}\": no trail is drawn",
                Owner().Name(), image->Owner().Name());
        reportedAncestor_ = true;
        return;
    }
    // Copies destroyed by someone else are dropped, so that every record keeps a copy.
    std::erase_if(m_ghostImageList, [](const engine::Handle<engine::SpriteImage>& copy) { return !copy; });
    // Cloning and showing copies runs their components' handlers, which may destroy this trail.
    AddInstantiate(m_ghostImageList, image->Owner(), parent, static_cast<int>(m_ghostDataList.size()));
    for (std::size_t i = 0; i < m_ghostImageList.size() && IsAlive(); ++i) {
        engine::SpriteImage* copy = m_ghostImageList[i].Get();
        if (!copy) continue;
        if (i >= m_ghostDataList.size()) {
            copy->Owner().SetActive(false);
            continue;
        }
        copy->Owner().SetActive(true);
        // Its handlers may have destroyed this trail, the copy, or (disabling the trail) the pool.
        if (!IsAlive() || i >= m_ghostImageList.size() || !m_ghostImageList[i]) continue;
        engine::Color c = copy->GetColor();
        c.a = m_ghostDataList[i].m_CurValue;
        copy->SetColor(c);
        copy->Transform().SetLocalPosition(m_ghostDataList[i].m_Pos);
    }
}

void ImageGhost::OnDisable() {
    // The copies go as whole objects: destroying only their images would leave the cloned
    // objects (and any cloned children) piling up under the parent.
    for (const auto& copy : m_ghostImageList)
        if (engine::SpriteImage* image = copy.Get()) engine::Destroy(&image->Owner());
    m_ghostImageList.clear();
}
