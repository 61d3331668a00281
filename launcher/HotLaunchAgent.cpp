#include "launcher/HotLaunchAgent.h"

#include <string>

#include "foundation/TDebug.h"
#include "platform/core/SceneObject.h"

namespace {
template <class T>
void AddIfMissing(engine::SceneObject& owner, engine::Handle<T>& field) {
    if (!field) field = engine::MakeHandle(owner.AddComponent<T>());
}
}  // namespace

void HotLaunchAgent::Launch(HotLoadMode mode) {
    _loadMode = mode;
    Init();
    LoadHot();
}

void HotLaunchAgent::Init() {
    engine::SceneObject& owner = Owner();
    AddIfMissing(owner, _profileLoader);
    AddIfMissing(owner, _hotAssetLoader);
    if (_loadMode != HotLoadMode::LoadFromNative) {
        AddIfMissing(owner, _hotDllLoader);
        if (_loadMode == HotLoadMode::HybridLoadFromRemote) AddIfMissing(owner, _hotMetaLoader);
    }
    if (_loadMode == HotLoadMode::LoadFromNative) AddIfMissing(owner, _nativeLoader);
}

void HotLaunchAgent::LoadHot() {
    // Each step holds the agent and reaches its loader through weak handles (some loaders
    // keep their callback in a static), so an agent or loader destroyed meanwhile ends the
    // chain quietly instead of calling into a dead component.
    const engine::Handle<HotLaunchAgent> self = engine::MakeHandle(this);
    switch (_loadMode) {
        case HotLoadMode::LoadFromNative:
            _profileLoader->_onLoadSuc = [self] {
                if (!self || !self->_hotAssetLoader) return;
                self->_hotAssetLoader->Load([self] {
                    if (self && self->_nativeLoader) self->_nativeLoader->Load();
                });
            };
            break;
        case HotLoadMode::ReflectLoadFromRemote:
            _profileLoader->_onLoadSuc = [self] {
                if (self && self->_hotDllLoader) self->_hotDllLoader->Load([] {});
            };
            break;
        case HotLoadMode::HybridLoadFromRemote:
            _profileLoader->_onLoadSuc = [self] {
                if (!self || !self->_hotAssetLoader) return;
                self->_hotAssetLoader->Load([self] {
                    if (!self || !self->_hotMetaLoader) return;
                    self->_hotMetaLoader->Load([self] {
                        if (self && self->_hotDllLoader) self->_hotDllLoader->Load([] {});
                    });
                });
            };
            break;
        default:
            // Nothing starts; say so, since a silent stop is hard to diagnose.
            TDebug::LogError("HotLaunchAgent: unknown hot-load mode " +
                             std::to_string(static_cast<int32_t>(_loadMode)) + ", nothing is loaded");
            return;
    }
    _profileLoader->StartCorDownload();
}
