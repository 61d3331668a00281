#pragma once
// Handle of one asynchronous asset-system operation (initialise, catalog check, catalog
// update, location lookup, dependency download): its status, error text and typed result.
// Completes on the main thread; a routine waits for it with `co_await handle`. A handle is
// released through AssetSystem::Release (or automatically, where the call says so); its
// result is dropped then and must not be read.

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/core/AsyncOperation.h"

namespace engine {

enum class AssetOperationStatus { None, Succeeded, Failed };

// Reading the result of a released or failed handle.
struct AssetHandleError : std::logic_error {
    using std::logic_error::logic_error;
};

class AssetOperation : public AsyncOperation {
public:
    explicit AssetOperation(std::string name) : name_(std::move(name)) {}

    // What the operation does ("InitializeAsync", "DownloadDependencies ui/atlas", ...).
    const std::string& Name() const { return name_; }
    // None until done.
    AssetOperationStatus Status() const { return status_; }
    bool Succeeded() const { return status_ == AssetOperationStatus::Succeeded; }
    // Empty unless failed.
    const std::string& Error() const { return error_; }
    bool IsReleased() const { return released_; }

protected:
    friend class AssetSystem;
    void Succeed() {
        status_ = AssetOperationStatus::Succeeded;
        Complete();
    }
    void Fail(std::string error) {
        status_ = AssetOperationStatus::Failed;
        error_ = std::move(error);
        Complete();
    }
    void Report(float progress) { SetProgress(progress); }
    virtual void DropResult() {}
    void CheckReadable() const {
        if (released_) throw AssetHandleError("the result of a released handle was read: " + name_);
        if (status_ != AssetOperationStatus::Succeeded)
            throw AssetHandleError("the result of an operation that did not succeed was read: " + name_);
    }

    std::string name_;
    AssetOperationStatus status_ = AssetOperationStatus::None;
    std::string error_;
    bool released_ = false;
    bool autoRelease_ = false;
};

// An operation with a result, readable once it succeeded and until it is released.
template <class T>
class AssetOperationOf : public AssetOperation {
public:
    using AssetOperation::AssetOperation;
    const T& Result() const {
        CheckReadable();
        return result_;
    }

private:
    friend class AssetSystem;
    void DropResult() override { result_ = T{}; }
    T result_{};
};

}  // namespace engine
