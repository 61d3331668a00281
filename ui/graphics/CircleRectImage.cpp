/*
 * Gives a standard image a material of its own at creation: if the image has a live material by
 * then, SetRectMat finds the shader, assigns a fresh material and passes it the two radius floats.
 */
#include "ui/graphics/CircleRectImage.h"

#include <memory>
#include <string>

#include "platform/io/EngineLog.h"
#include "platform/ui/Material.h"
#include "platform/ui/Shader.h"

void CircleRectImage::OnCreate() {
    SpriteImage::OnCreate();
    if (engine::IsLive(GetMaterial())) {
        mIsSetMat = true;
        SetRectMat();
    }
}

// Each call builds another material from the current field values, so values changed after
// creation reach the image only through a new call.
void CircleRectImage::SetRectMat() {
    const std::shared_ptr<engine::Shader> shader = engine::Shader::Find(kShaderName);
    if (!shader) {
        engine::EngineLog::Error(std::string("CircleRectImage ") + Name() + ": shader \"" + kShaderName +
                                 "\" not found; the image keeps its material");
        return;
    }
    auto material = std::make_shared<engine::Material>(shader);
    SetMaterial(material);
    material->SetFloat("_RadiusScale", RadiusScale);
    material->SetFloat("_RadiusRatio", RadiusRatio);
}
