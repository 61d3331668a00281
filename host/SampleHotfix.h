#pragma once
// The package's own "Hotfix" module, compiled into the player: enough of a gameplay module
// to show the hand-over of the start-up chain to "Game.GameLauncher"."Launch".

namespace host {

// Adds the "Hotfix" module to the module runtime (call once at start).
void RegisterPackagedHotfix();

}  // namespace host
