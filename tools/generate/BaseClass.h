#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

/// The generator's own small class system. A class is written as
///
///     class Child : public generate::BaseClass<Child, Parent> { ... };
///
/// and its objects come from `Child::New(...)`, which runs the nearest `init` and notes the object as live.
/// `RemoveSelf` then runs each class's own `destroy`, from the object's class up to the first, exactly once.
namespace generate {

class Object;

/// What is known of a class while the program runs.
struct Class {
    /// The parent, or nullptr for a class made without one.
    const Class* super = nullptr;
    /// The class's own destroy step, or nullptr when it declares none.
    void (*destroy)(Object&) = nullptr;
};

/// The root of every class. It holds no parent of its own.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Runs the destroy steps and forgets the object; does nothing unless the object is live.
    void RemoveSelf();
    /// True from New until RemoveSelf.
    bool isLive() const;
    /// The class the object was made by, or nullptr when New did not make it.
    const Class* getClass() const { return m_class; }

    /// A class with no initialiser anywhere in its line starts with this one.
    void init() {}

private:
    template <class, class>
    friend class BaseClass;

    /// The objects made by New and not yet removed. It holds plain addresses, so it keeps nothing alive; an
    /// object leaves it when it goes.
    static void noteLive(const Object& object);

    const Class* m_class = nullptr;
};

/// Whether Self declares a destroy step of its own, rather than finding its parent's.
template <class Self>
concept DeclaresOwnDestroy = requires {
    { &Self::destroy } -> std::same_as<void (Self::*)()>;
};

/// Makes the class Self, with Parent as its parent. A class of the first rank leaves Parent out.
template <class Self, class Parent = Object>
class BaseClass : public Parent {
public:
    /// The parent, for a subclass's init that must run its parent's first.
    using super = Parent;

    static const Class& klass() {
        static const Class record{
            .super = superClass(),
            .destroy = ownDestroy(),
        };
        return record;
    }

    /// A new object of Self: init runs as Self finds it, its own or the nearest parent's.
    template <class... Args>
    static std::shared_ptr<Self> New(Args&&... args) {
        auto object = std::make_shared<Self>();
        object->m_class = &klass();
        object->init(std::forward<Args>(args)...);
        Object::noteLive(*object);
        return object;
    }

private:
    static const Class* superClass() {
        if constexpr (std::is_same_v<Parent, Object>)
            return nullptr;
        else
            return &Parent::klass();
    }

    static auto ownDestroy() -> void (*)(Object&) {
        if constexpr (DeclaresOwnDestroy<Self>)
            return [](Object& object) { static_cast<Self&>(object).destroy(); };
        else
            return nullptr;
    }
};

}  // namespace generate
