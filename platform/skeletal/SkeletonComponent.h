#pragma once
// What the skeletal runtime's components share: the marker interface of its components, the
// interface of a component that shows a skeleton, and the base that holds the skeleton data
// and the skeleton built from it. The concrete components (world-space animated, UI canvas)
// add their own virtual initialisation on top.

#include <memory>

#include "platform/core/Component.h"
#include "platform/skeletal/Skeleton.h"
#include "platform/skeletal/SkeletonData.h"

namespace engine::skeletal {

// Marks a component of the skeletal runtime.
class ISkeletalComponent {
  public:
    virtual ~ISkeletalComponent() = default;
};

// A component that shows a skeleton made from skeleton data.
class ISkeletonComponent {
  public:
    virtual ~ISkeletonComponent() = default;
    virtual std::shared_ptr<const SkeletonData> GetSkeletonData() const = 0;
    // The current skeleton; none before the first initialisation or without skeleton data.
    virtual std::shared_ptr<Skeleton> GetSkeleton() const = 0;
};

class SkeletonComponentBase : public Behaviour,
                              public virtual ISkeletonComponent,
                              public virtual ISkeletalComponent {
  public:
    // The data stands for what a scene sets before the component is created.
    explicit SkeletonComponentBase(std::shared_ptr<const SkeletonData> data = nullptr)
        : skeletonData_(std::move(data)) {}
    // A copy (Instantiate) shares the data and builds a skeleton of its own when created.
    SkeletonComponentBase(const SkeletonComponentBase& other)
        : Behaviour(other), skeletonData_(other.skeletonData_) {}

    std::shared_ptr<const SkeletonData> GetSkeletonData() const override { return skeletonData_; }
    std::shared_ptr<Skeleton> GetSkeleton() const override { return skeleton_; }

    // Takes effect at the next initialisation that rebuilds (see Rebuild).
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data) { skeletonData_ = std::move(data); }

  protected:
    // The shared part of the initialisations: keeps the current skeleton unless `overwrite`
    // or there is none yet; otherwise drops it and makes a new skeleton object from the
    // skeleton data (none without data; a warning says so unless `quiet`).
    void Rebuild(bool overwrite, bool quiet);

  private:
    std::shared_ptr<const SkeletonData> skeletonData_;
    std::shared_ptr<Skeleton> skeleton_;
};

}  // namespace engine::skeletal
