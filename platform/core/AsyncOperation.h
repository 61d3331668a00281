#pragma once
// Base of the engine's asynchronous operations (web requests, asset loads and downloads):
// a done flag, a progress and completion callbacks, all on the main thread. A routine can
// wait for one with `co_await operation`.

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// State shared with the routines that wait on an operation, so that a waiter never
// touches an operation object that was destroyed (it then simply keeps waiting).
struct AsyncState {
    bool done = false;
    float progress = 0;
};

class AsyncOperation {
public:
    AsyncOperation();
    virtual ~AsyncOperation();
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    bool IsDone() const { return state_->done; }
    // 0..1; exactly 1 once done.
    float Progress() const { return state_->progress; }

    // Runs fn when the operation completes; at once (inside this call) when it is already
    // done. A callback that throws is logged to the engine log; the others still run.
    void OnCompleted(std::function<void()> fn);

    std::shared_ptr<const AsyncState> State() const { return state_; }

protected:
    void SetProgress(float progress);
    // Marks the operation done (progress 1) and runs the completion callbacks in the order
    // they were added. Main thread only; a second call does nothing.
    void Complete();

private:
    std::shared_ptr<AsyncState> state_;
    std::vector<std::function<void()>> completed_;
};

}  // namespace engine
