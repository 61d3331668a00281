#pragma once
// The record qenTest reads its JSON text into: a hero index and two id arrays.

#include <cstdint>
#include <vector>

#include "platform/core/TypeRegistry.h"

struct TestJsonC {
    int32_t heroIdx = 0;
    std::vector<int32_t> items;
    std::vector<int32_t> recipes;

    // Describes the members for the JSON mapper (from the library's list of registrations).
    static void Register(engine::TypeRegistry& reg);
};
