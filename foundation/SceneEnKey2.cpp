#include "foundation/SceneEnKey2.h"

#include "foundation/EnTUtils.h"
#include "foundation/TDebug.h"

namespace {

// Decoy table counts of the keyed cipher once a scene has set up the key.
constexpr int32_t kSceneDecoys = 6;
constexpr int32_t kSceneDecoysHard = 3;

}  // namespace

Eint SceneEnKey2::StaticSceneKey1 = 0;
Eint SceneEnKey2::StaticSceneKey2 = 0;
Eint SceneEnKey2::StaticSceneKey3 = 0;
Eint SceneEnKey2::StaticSceneKey4 = 0;

void SceneEnKey2::Init() {
    EnTUtils::CreateOtherNum = kSceneDecoys;
    EnTUtils::CreateOtherNum_Hard = kSceneDecoysHard;
    StaticSceneKey1 = Eint(SceneKey1);
    StaticSceneKey2 = Eint(SceneKey2);
    StaticSceneKey3 = Eint(SceneKey3);
    StaticSceneKey4 = Eint(SceneKey4);
    if (StaticSceneKeyList.empty())
        for (int32_t key : SceneKeyList) StaticSceneKeyList.emplace_back(key);
}

std::string SceneEnKey2::GetClientEnKey() {
    TDebug::LogError("错误码");
    return "100";
}

void SceneEnKey2::ResetForTest() {
    StaticSceneKey1 = 0;
    StaticSceneKey2 = 0;
    StaticSceneKey3 = 0;
    StaticSceneKey4 = 0;
}
