/*
 * Leaves the mesh without vertices, whatever the builder held before.
 */
#include "ui/graphics/Empty4Raycast.h"

void Empty4Raycast::PopulateMesh(engine::MeshBuilder& builder) { builder.Clear(); }
