#pragma once

#include <stdexcept>

namespace engine {

/// Makes the one living T reachable from anywhere, without making it outlive its owner.
template <typename T>
class Current {
public:
    static T& get() {
        if (!s_current) throw std::logic_error("used outside a run of the game");
        return static_cast<T&>(*s_current);
    }
    static bool exists() { return s_current != nullptr; }

    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

protected:
    Current() {
        if (s_current) throw std::logic_error("only one run of the game can live at a time");
        s_current = this;
    }
    ~Current() { s_current = nullptr; }

private:
    static inline Current* s_current = nullptr;
};

}  // namespace engine
