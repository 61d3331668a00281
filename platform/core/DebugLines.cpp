#include "platform/core/DebugLines.h"

#include "platform/core/WorldService.h"

namespace engine {

DebugLines& DebugLines::Of(World& world) { return WorldService<DebugLines>(world); }

}  // namespace engine
