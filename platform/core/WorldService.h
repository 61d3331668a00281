#pragma once
// One instance of a frame-stepped service (HTTP client, asset system) per world: made on
// first use, stepped in the world's PreUpdate phase, and owned by that phase hook, so the
// service is freed with its world and never outlives it.

#include <map>
#include <memory>

#include "platform/core/World.h"

namespace engine {

// Service needs a constructor taking World& and a Step() method.
template <class Service>
Service& WorldService(World& world) {
    // Observing entries only; one whose world died has expired, also when a new world
    // is later made at the same address.
    static std::map<const World*, std::weak_ptr<Service>> services;
    if (auto existing = services[&world].lock()) return *existing;
    std::erase_if(services, [](const auto& entry) { return entry.second.expired(); });
    auto service = std::make_shared<Service>(world);
    world.AddFramePhase(FramePhase::PreUpdate, [service] { service->Step(); });
    services[&world] = service;
    return *service;
}

}  // namespace engine
