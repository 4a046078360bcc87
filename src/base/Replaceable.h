#pragma once

#include <functional>
#include <map>
#include <memory>

namespace base {

/// Lets one instance do an operation its own way, without a subclass:
///
///     menu->replace<&MenuLayer::onReset>([this] { ... });
///
/// The framework calls such operations through `invoke`. Calling one directly gives the class's own version,
/// which is how a replacement builds on it. Name an operation by the class that first declares it.
class Replaceable {
    template <typename Member>
    struct Parts;
    template <typename Class, typename Result, typename... Args>
    struct Parts<Result (Class::*)(Args...)> {
        using Owner = Class;
        using Function = std::function<Result(Args...)>;
    };

public:
    template <auto Operation>
    using Replacement = typename Parts<decltype(Operation)>::Function;

    /// An empty replacement gives the operation back to the class.
    template <auto Operation>
    void replace(Replacement<Operation> replacement) {
        m_replacements[&kKey<Operation>] = std::make_shared<Replacement<Operation>>(std::move(replacement));
    }

    template <auto Operation>
    void restore() {
        m_replacements.erase(&kKey<Operation>);
    }

    /// What the instance does now, as a function that stays valid when it is replaced again.
    template <auto Operation>
    Replacement<Operation> current() {
        if (const auto found = m_replacements.find(&kKey<Operation>); found != m_replacements.end()) {
            const auto& replacement = *static_cast<Replacement<Operation>*>(found->second.get());
            if (replacement) return replacement;
        }
        return std::bind_front(Operation, static_cast<typename Parts<decltype(Operation)>::Owner*>(this));
    }

    template <auto Operation, typename... Args>
    auto invoke(Args&&... args) {
        return current<Operation>()(std::forward<Args>(args)...);
    }

private:
    /// Only its address matters, which is a different one for each operation.
    template <auto Operation>
    static inline char kKey;

    std::map<const char*, std::shared_ptr<void>> m_replacements;
};

}  // namespace base
