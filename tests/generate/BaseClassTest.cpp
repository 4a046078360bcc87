/*
 * Checks how BaseClass makes, removes and lets go of objects, with a chain of three small types
 * that write to a log. New hands its arguments to the nearest init, and RemoveSelf runs the
 * destroy steps, whose order the log shows. Each test declares its log before the objects, as they
 * keep only a plain pointer to it.
 */
#include "generate/BaseClass.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace generate {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

/// Three generations: the middle one has neither an init nor a destroy step of its own.
struct Parent : BaseClass<Parent> {
    void init(Log* into, std::string madeBy) {
        log = into;
        name = std::move(madeBy);
    }
    void destroy() { log->push_back("Parent"); }

    Log* log = nullptr;
    std::string name;
};

struct Child : BaseClass<Child, Parent> {};

struct Grandchild : BaseClass<Grandchild, Child> {
    void init(Log* into) { super::init(into, "Grandchild"); }
    // A destroy step that removes its object again must not start the round a second time.
    void destroy() {
        log->push_back("Grandchild");
        RemoveSelf();
    }
};

TEST(BaseClass, NewRunsTheNearestInitAndRemembersTheClass) {
    Log log;
    const auto child = Child::New(&log, "Child");
    const auto grandchild = Grandchild::New(&log);
    EXPECT_EQ(child->name, "Child");
    EXPECT_EQ(grandchild->name, "Grandchild");

    EXPECT_EQ(grandchild->getClass(), &Grandchild::klass());
    EXPECT_EQ(Grandchild::klass().super, &Child::klass());
    EXPECT_EQ(Child::klass().super, &Parent::klass());
    EXPECT_EQ(Parent::klass().super, nullptr);
    // Child inherits Parent's destroy, but its class record must not list it: otherwise removing a
    // Grandchild would log "Parent" twice.
    EXPECT_EQ(Child::klass().destroy, nullptr);
    EXPECT_TRUE(child->isLive() && grandchild->isLive());
}

TEST(BaseClass, RemoveSelfRunsEachOwnDestroyStepFromTheClassUpOnce) {
    Log log;
    const auto grandchild = Grandchild::New(&log);
    const auto child = Child::New(&log, "");
    grandchild->RemoveSelf();
    EXPECT_THAT(log, ElementsAre("Grandchild", "Parent"));
    child->RemoveSelf();
    EXPECT_THAT(log, ElementsAre("Grandchild", "Parent", "Parent"));

    grandchild->RemoveSelf();
    child->RemoveSelf();
    EXPECT_EQ(log.size(), 3U);
    EXPECT_FALSE(grandchild->isLive() || child->isLive());

    // make_shared goes round New, so no init runs and the log has to be set by hand. RemoveSelf
    // then runs no destroy step, and the log stays at 3 entries.
    auto notMadeByNew = std::make_shared<Grandchild>();
    notMadeByNew->log = &log;
    notMadeByNew->RemoveSelf();
    EXPECT_EQ(log.size(), 3U);
}

TEST(BaseClass, TheRegistryKeepsNoObjectAlive) {
    Log log;
    auto object = Grandchild::New(&log);
    // A weak pointer owns nothing, so it expires on the reset only if no other owner is left.
    const std::weak_ptr<Grandchild> watch = object;
    object.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(log.empty()) << "going is not removing";
}

}  // namespace
}  // namespace generate
