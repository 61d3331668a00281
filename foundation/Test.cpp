#include "foundation/Test.h"

#include "platform/core/Time.h"

using engine::Quaternion;
using engine::Vector3;

void Test::OnUpdate() {
    const engine::Transform* aim = target.Get();
    if (!aim) return;
    engine::Transform& t = Transform();
    const float angle = Vector3::Angle(t.Forward(), aim->Position() - t.Position());
    t.SetRotation(Quaternion::AngleAxis(360 - angle, Vector3::Up()));
    // Further about its own vertical axis, then up along it (the same as world up here,
    // since the object only turns about that axis).
    t.SetRotation(t.Rotation() * Quaternion::AngleAxis(angleRange, Vector3::Up()));
    t.SetPosition(t.Position() + t.Up() * (speed * engine::Time::DeltaTime()));
}
