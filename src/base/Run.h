#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Current.h"

namespace base {

/// Owns all program-wide state of the game, and lets it go in the reverse order of its making.
class Run : public engine::Current<Run> {
public:
    ~Run() {
        while (!m_kept.empty()) m_kept.pop_back();
    }

    void keep(std::shared_ptr<void> state) { m_kept.push_back(std::move(state)); }

private:
    std::vector<std::shared_ptr<void>> m_kept;
};

/// This run's one T, made when it is first asked for.
template <typename T>
T& perRun() {
    static std::weak_ptr<T> s_kept;
    auto state = s_kept.lock();
    if (!state) {
        Run& run = Run::get();
        s_kept = state = std::make_shared<T>();
        run.keep(state);
    }
    return *state;
}

/// A class with one instance a run, which refuses to be constructed again.
template <typename T>
class Singleton {
public:
    static T& getInstance() { return perRun<T>(); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    explicit Singleton(const std::string& refusal) {
        if (s_exists) throw std::logic_error(refusal);
        s_exists = true;
    }
    ~Singleton() { s_exists = false; }

    /// The two wordings of the refusal: the framework's, and that of the game's own state.
    static std::string accessError(const std::string& name) { return name + ".new()--->access error!"; }
    static std::string globalSingletonError(const std::string& name) {
        return '"' + name + "\" 为全局单例类，外部无法使用\"new()\"创建新对象";
    }

private:
    static inline bool s_exists = false;
};

}  // namespace base
