#pragma once

#include <functional>

namespace base {

/// A function that ignores its own arguments and calls `callback` with these.
template <typename Self, typename Callback, typename... Params>
auto handler(Self self, Callback callback, Params... params) {
    return [=](auto&&...) { return std::invoke(callback, self, params...); };
}

}  // namespace base
