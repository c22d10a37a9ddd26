#pragma once

#include <type_traits>
#include <utility>

namespace Ember {

template <class Signature>
class FunctionRef;

/// A borrowed callable for parameters: never allocates, and must not outlive the call it was passed to.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    template <class Callable>
    requires(!std::is_same_v<std::decay_t<Callable>, FunctionRef>) FunctionRef(const Callable& callable)
        : target(&callable), invoke([](const void* erased, Args... args) -> Result {
              return (*static_cast<const Callable*>(erased))(std::forward<Args>(args)...);
          }) {}

    Result operator()(Args... args) const { return invoke(target, std::forward<Args>(args)...); }

private:
    const void* target;
    Result (*invoke)(const void*, Args...);
};

}  // namespace Ember
