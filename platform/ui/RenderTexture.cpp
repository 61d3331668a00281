/*
 * Runs an image pass on the CPU in a fixed order: check both textures, copy the texels, let the
 * shader's program change them, record the blit.
 */
#include "platform/ui/RenderTexture.h"

#include "platform/io/EngineLog.h"

namespace engine {

void RenderTexture::Blit(const std::shared_ptr<const Texture>& source,
                         const std::shared_ptr<RenderTexture>& destination,
                         const std::shared_ptr<Material>& material) {
    if (!source || !destination) {
        EngineLog::Error("Blit: the source or the destination texture is missing");
        return;
    }
    if (source->Width() != destination->Width() || source->Height() != destination->Height()) {
        EngineLog::Error("Blit: " + source->Name() + " and " + destination->Name() + " differ in size");
        return;
    }
    // Copied first, so that the program finds the source's texels already in the destination.
    destination->SetTexels(source->Texels());
    if (material && destination->HasTexels()) {
        // Copies: a program may set another shader or program while it runs.
        const std::shared_ptr<Shader> shader = material->GetShader();
        const Shader::ImageProgram program = shader ? shader->GetImageProgram() : nullptr;
        if (program) program(*source, *destination, *material);
    }
    // Recorded after the program ran, so the material copy includes properties the program set; a
    // blit without program or texels is recorded too.
    destination->blits_.push_back(
        {source, material, material ? std::make_shared<const Material>(*material) : nullptr});
}

}  // namespace engine
