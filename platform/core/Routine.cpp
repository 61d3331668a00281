/*
 * Turns what a routine awaits into a wait recorded in its RoutineState. Each co_await yields an
 * awaiter; unless that is already satisfied, suspending calls BeginWait, which stamps the request
 * with the world's frame and clock. A nested routine is first started through the world, then
 * awaited like a handle.
 */
#include "platform/core/Routine.h"

#include <cmath>

#include "platform/core/Component.h"
#include "platform/core/World.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool RoutineHandle::IsRunning() const {
    auto s = state_.lock();
    return s && !s->ended;
}

bool RoutineHandle::operator==(const RoutineHandle& other) const {
    // Compares control blocks, not pointers, so two handles to one routine stay equal after its
    // state is gone.
    return !state_.owner_before(other.state_) && !other.state_.owner_before(state_);
}

RoutineState::~RoutineState() {
    if (coroutine) std::exchange(coroutine, {}).destroy();
}

detail::WaitAwaiter<detail::RoutineWait> Routine::promise_type::await_transform(const RoutineHandle& other) {
    return {state, {other.state_}, !other.IsRunning()};
}

detail::WaitAwaiter<detail::RoutineWait> Routine::promise_type::await_transform(Routine&& nested) {
    std::weak_ptr<RoutineState> started = detail::StartNested(*state, std::move(nested));
    state->nested = started;
    // The nested routine's first step has already run. If it ended there, or could not start, the
    // parent continues without suspending.
    auto s = started.lock();
    return {state, {started}, !s || s->ended};
}

namespace detail {

void BeginWait(RoutineState& state, WaitRequest request) {
    World& w = *state.world;
    state.waitFrame = w.frameCount_;
    // A NaN wait would never come due: it waits like one of 0 (the next frame), as delayed
    // calls do. An infinite wait still never ends.
    const auto length = [](double seconds) { return std::isnan(seconds) ? 0.0 : seconds; };
    if (const auto* scaled = std::get_if<ScaledWait>(&request)) {
        // An absolute target: at time 12.5 a wait of 2 seconds is due at 14.5.
        state.waitUntil = w.time_ + length(scaled->seconds);
    } else if (const auto* real = std::get_if<RealtimeWait>(&request)) {
        state.waitUntil = w.unscaledTime_ + length(real->seconds);
    }
    state.wait = std::move(request);
}

std::weak_ptr<RoutineState> StartNested(RoutineState& parent, Routine routine) {
    RoutineHandle h = parent.world->StartRoutineOn(*parent.owner, std::move(routine));
    return h.state_;
}

}  // namespace detail

}  // namespace engine
