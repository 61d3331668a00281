/*
 * Makes sure the object holding the saved paths also has their image.
 */
#include "ui/graphics/CustomTriggerImageData.h"

#include "platform/core/SceneObject.h"
#include "ui/graphics/CustomTriggerImage.h"

void CustomTriggerImageData::OnCreate() {
    if (!Owner().GetComponent<CustomTriggerImage>()) Owner().AddComponent<CustomTriggerImage>();
}
