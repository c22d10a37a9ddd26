#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace Ember {

/// A coroutine that waits across frames. Start one with `Component::StartCoroutine`.
///
///     Routine Chest::Reveal() {
///         animator->Play("Open");
///         co_await WaitForSeconds(0.5f);
///         co_await CountUpGold();  // another Routine
///         co_await WaitUntil([this] { return tapped; });
///     }
///
/// Parameters live in the coroutine, so take them by value; a lambda's captures do not, so use a member function.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::function<bool()> mayResume;  ///< Polled once a frame while suspended.
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    /// Runs on if what it waits for has come. True once it has ended; rethrows what it threw.
    bool Step();

    bool await_ready() { return Step(); }
    void await_suspend(Frame caller) {
        caller.promise().mayResume = [this] { return Step(); };
    }
    void await_resume() const {}

private:
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// Goes on at once if the condition holds, else in the first frame in which it does.
Routine WaitUntil(std::function<bool()> condition);
Routine NextFrame();
/// In scaled time.
Routine WaitForSeconds(float seconds);
Routine WaitForSecondsRealtime(float seconds);

}  // namespace Ember
