#include "platform/core/AsyncOperation.h"

#include "platform/core/ExceptionText.h"
#include "platform/io/EngineLog.h"

namespace engine {

AsyncOperation::AsyncOperation() : state_(std::make_shared<AsyncState>()) {}

AsyncOperation::~AsyncOperation() = default;

void AsyncOperation::OnCompleted(std::function<void()> fn) {
    if (!fn) return;
    if (state_->done) {
        RunLogged(fn, "AsyncOperation completion callback");
        return;
    }
    completed_.push_back(std::move(fn));
}

void AsyncOperation::SetProgress(float progress) {
    if (!state_->done) state_->progress = progress;
}

void AsyncOperation::Complete() {
    if (state_->done) return;
    state_->done = true;
    state_->progress = 1;
    // Callbacks may add further callbacks (they then run at once) or destroy this object,
    // so run from a local list.
    std::vector<std::function<void()>> callbacks = std::move(completed_);
    completed_.clear();
    for (auto& fn : callbacks) RunLogged(fn, "AsyncOperation completion callback");
}

}  // namespace engine
