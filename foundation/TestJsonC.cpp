#include "foundation/TestJsonC.h"

#include "platform/core/ClassBuilder.h"

void TestJsonC::Register(engine::TypeRegistry& reg) {
    reg.Class<TestJsonC>("TestJsonC")
        .Field("heroIdx", &TestJsonC::heroIdx)
        .Field("items", &TestJsonC::items)
        .Field("recipes", &TestJsonC::recipes);
}
