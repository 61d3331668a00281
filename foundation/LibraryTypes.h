#pragma once
// The descriptions the base library gives its own mapped types: the protected value types,
// each converting from and to its plain value (which stands for it in JSON), and JsonData.
// The plain types, texts, containers, pointers and enums describe themselves (TypeOf.h).

#include "platform/core/TypeRegistry.h"

// The one list of the library's registrations.
void RegisterLibraryTypes(engine::TypeRegistry& reg);

// Registers them in TypeRegistry::Global() once per process, from any thread; the mapper and
// the deep copy call it before they look at a type.
void EnsureLibraryTypes();
