#pragma once
// Frame-stepped routines as C++20 coroutines. A function returning `Routine` is started
// with Behaviour::StartRoutine: its first step runs at once, inside that call, up to its
// first wait; later steps run in the routine phase of a frame (see World.h) when the wait
// is over. Waits:
//   co_await NextFrame{};               the next frame
//   co_await WaitSeconds{s};            the first frame whose (scaled) time reaches now + s
//                                       (a NaN s waits like 0: the next frame)
//   co_await WaitSecondsRealtime{s};    the same on unscaled time
//   co_await operation;                 an AsyncOperation (or shared_ptr to one) until done
//   co_await handle;                    another started routine until it ends (for any reason)
//   co_await SomeRoutine();             starts a nested routine on the same owner and waits for it
// A routine belongs to its component: stopping it, deactivating the object or destroying the
// component ends it (its frame and locals are destroyed at once); disabling the component
// does not. An exception that leaves a step ends that routine and is logged.
// A nested routine is part of the routine that awaits it: stopping the parent stops the
// nested one too (and its own nested one, and so on). A routine awaited by handle is not:
// it was started on its own, maybe by another component, and keeps running.
// Pitfall: a lambda used as a routine must not capture anything (its captures live in the
// lambda object, which is gone before the routine's later steps); pass what it needs as
// parameters, which the coroutine frame copies: `[](Host* self) -> Routine {...}(this)`.

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/core/AsyncOperation.h"

namespace engine {

class Behaviour;
class World;
class Routine;
class RoutineHandle;
struct RoutineState;

struct NextFrame {};
struct WaitSeconds {
    double seconds = 0;
};
struct WaitSecondsRealtime {
    double seconds = 0;
};

namespace detail {
struct FrameWait {};
struct ScaledWait {
    double seconds;
};
struct RealtimeWait {
    double seconds;
};
struct AsyncWait {
    std::shared_ptr<const AsyncState> operation;
};
struct RoutineWait {
    std::weak_ptr<RoutineState> other;
};
using WaitRequest = std::variant<FrameWait, ScaledWait, RealtimeWait, AsyncWait, RoutineWait>;

// Records what the suspending routine waits for, stamped with the current frame and times.
void BeginWait(RoutineState& state, WaitRequest request);
// Starts a nested routine on the owner of `parent`; the handle is empty when it could not start.
std::weak_ptr<RoutineState> StartNested(RoutineState& parent, Routine routine);

template <class Request>
struct WaitAwaiter {
    RoutineState* state;
    Request request;
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) { BeginWait(*state, std::move(request)); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// The return type of a routine function. Owns the coroutine until it is started; a Routine
// that is never started is destroyed without running any step.
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;  // set when started
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        detail::WaitAwaiter<detail::FrameWait> await_transform(NextFrame) { return {state, {}}; }
        detail::WaitAwaiter<detail::ScaledWait> await_transform(WaitSeconds w) { return {state, {w.seconds}}; }
        detail::WaitAwaiter<detail::RealtimeWait> await_transform(WaitSecondsRealtime w) {
            return {state, {w.seconds}};
        }
        detail::WaitAwaiter<detail::AsyncWait> await_transform(const AsyncOperation& op) {
            return {state, {op.State()}, op.IsDone()};
        }
        template <class Op>
            requires std::is_base_of_v<AsyncOperation, Op>
        detail::WaitAwaiter<detail::AsyncWait> await_transform(const std::shared_ptr<Op>& op) {
            return await_transform(static_cast<const AsyncOperation&>(*op));
        }
        detail::WaitAwaiter<detail::RoutineWait> await_transform(const RoutineHandle& other);
        detail::WaitAwaiter<detail::RoutineWait> await_transform(Routine&& nested);
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

private:
    friend class Behaviour;
    friend class World;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }

    std::coroutine_handle<promise_type> handle_;
};

// Weak reference to a started routine; empty once the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    // True while the routine has not finished, failed or been stopped.
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    bool operator==(const RoutineHandle& other) const;

private:
    friend class Behaviour;
    friend class World;
    friend struct Routine::promise_type;
    friend std::weak_ptr<RoutineState> detail::StartNested(RoutineState&, Routine);
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
    std::weak_ptr<RoutineState> state_;
};

// Bookkeeping of one started routine; owned by the world's routine list. Internal.
struct RoutineState {
    std::coroutine_handle<Routine::promise_type> coroutine;
    Behaviour* owner = nullptr;
    World* world = nullptr;
    detail::WaitRequest wait;
    long long waitFrame = 0;   // frame in which the wait began
    double waitUntil = 0;      // target time of a seconds wait
    std::weak_ptr<RoutineState> nested;  // the nested routine this one awaits, if any
    bool running = false;      // a step is executing (the coroutine is on the stack)
    bool stopRequested = false;
    bool ended = false;
    ~RoutineState();
};

}  // namespace engine
