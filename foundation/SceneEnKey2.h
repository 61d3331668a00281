#pragma once
// Scene component that carries the four integers of the client key (and a list of further
// ones) set in the first scene. Its Init copies them into class-level protected integers,
// which SceneEnKeyHelper.GetClientEnKey reads, and sets the keyed cipher's decoy counts.
// Nothing in the shell calls Init: the gameplay module or the scene's own start-up does,
// before the key is needed. Main thread only. Never log these values.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Eint.h"
#include "platform/core/Component.h"

class SceneEnKey2 : public engine::Cloneable<SceneEnKey2> {
  public:
    // Set in the scene.
    int32_t SceneKey1 = 0;
    int32_t SceneKey2 = 0;
    int32_t SceneKey3 = 0;
    int32_t SceneKey4 = 0;
    std::vector<int32_t> SceneKeyList;

    // Class-level copies of the four integers: 0 until Init runs.
    static Eint StaticSceneKey1;
    static Eint StaticSceneKey2;
    static Eint StaticSceneKey3;
    static Eint StaticSceneKey4;
    // Protected copies of SceneKeyList, filled by the first Init of this component.
    std::vector<Eint> StaticSceneKeyList;

    // Sets the decoy counts of EnTUtils, renews the four class-level integers from this
    // component's values and, only while StaticSceneKeyList is empty, copies SceneKeyList.
    void Init();

    // Placeholder kept for the gameplay module: logs "错误码" as an error and returns a fixed
    // text, never a key.
    static std::string GetClientEnKey();

    // Test only: the class-level integers back to 0.
    static void ResetForTest();
};
