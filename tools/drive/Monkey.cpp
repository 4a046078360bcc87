/*
 * Plays at random, to see which scenes it can reach. For each input, act draws one habit by
 * weight, and most habits draw their points from aim, which prefers the buttons of an open popup,
 * or else small things in the running scene. All the choices come from m_random, so adding or
 * reordering a draw changes everything that follows it for a given seed.
 */
#include "drive/Monkey.h"

#include <algorithm>

namespace drive {
using namespace engine;
namespace {

/// The visible parts of small things with nothing inside them: buttons, tools and icons are among these.
void collectTargets(const Node& node, const Rect& screen, std::vector<Rect>& targets) {
    // Hides the whole subtree, as the children are not visited either.
    if (!node.isVisible()) return;
    for (const auto& child : node.getChildren()) collectTargets(*child, screen, targets);
    if (!node.getChildren().empty()) return;
    const Rect box = intersection(node.getWorldBox(), screen);
    // Leaves out what lies off the screen and what spans 60 percent of its width or more, such as
    // a backdrop.
    if (!box.isEmpty() && box.width < screen.width * 0.6F) targets.push_back(box);
}

}  // namespace

std::vector<std::string> Monkey::play(int inputs) {
    std::vector<std::string> scenes;
    for (int done = 0; !m_player.host().director().hasEnded(); ++done) {
        const std::string scene = m_player.host().application()->sceneAlias();
        if (std::ranges::count(scenes, scene) == 0) scenes.push_back(scene);
        // Checked after the scene is noted, so the scene that the last input led to is reported
        // too, and 0 inputs still name the current one. An input is one habit, which may send
        // several touches.
        if (done == inputs) break;
        act();
    }
    return scenes;
}

void Monkey::act() {
    // The weights must add up to 100, the highest roll, or some rolls would do nothing. A roll of
    // 50 leaves 4 after tap and -12 after drag, so it drags.
    static constexpr std::pair<int, void (Monkey::*)()> kHabits[] = {
        {46, &Monkey::tap},       {16, &Monkey::drag}, {14, &Monkey::flick}, {3, &Monkey::interruptedTouch},
        {3, &Monkey::twoFingers}, {15, &Monkey::wait}, {2, &Monkey::back},   {1, &Monkey::leaveAndReturn},
    };
    int roll = m_random.whole(1, 100);
    for (const auto& [percent, habit] : kHabits) {
        roll -= percent;
        if (roll <= 0) return (this->*habit)();
    }
}

Vec2 Monkey::anywhere() {
    const Size screen = m_player.host().director().getVisibleSize();
    return {m_random.between(0, screen.width), m_random.between(0, screen.height)};
}

Vec2 Monkey::aim() {
    host::Host& host = m_player.host();
    std::vector<Rect> targets;
    if (const host::Popup* popup = host.overlay().top()) {
        for (const auto& button : popup->buttons) targets.push_back(button->getWorldBox());
    } else if (const auto& scene = host.director().getRunningScene()) {
        collectTargets(*scene, Rect::of(host.director().getVisibleSize()), targets);
    }
    // One time in five it ignores the targets, so places that do not look like buttons get touched
    // as well.
    if (targets.empty() || m_random.whole(1, 5) == 1) return anywhere();

    const Rect& box = targets[m_random.whole(0, static_cast<int>(targets.size()) - 1)];
    // Stays within the middle 60 percent of the box in each direction, away from its edges.
    return box.low() + box.size().extent() * Vec2{m_random.between(0.2F, 0.8F), m_random.between(0.2F, 0.8F)};
}

void Monkey::tap() {
    m_player.tap(aim());
}

void Monkey::drag() {
    const std::array path{aim(), aim(), anywhere()};
    m_player.drag(m_random.between(0.1F, 0.5F), path);
}

void Monkey::flick() {
    const Vec2 start = aim();
    const float length = m_random.between(-300, 300);
    // Runs purely sideways or purely up and down; the sign of the length gives the direction.
    const std::array path{start, start + (m_random.whole(0, 1) ? Vec2(length, 0) : Vec2(0, length))};
    m_player.drag(0.1, path);
}

void Monkey::interruptedTouch() {
    m_player.host().touch(TouchPhase::Began, aim());
    m_player.wait(m_random.between(0, 1));
    const Vec2 end = aim();
    m_player.host().touch(TouchPhase::Moved, end);
    m_player.host().touch(TouchPhase::Cancelled, end);
}

void Monkey::twoFingers() {
    const Vec2 first = aim();
    m_player.host().touch(TouchPhase::Began, first);
    // The whole tap happens while the first touch is still down.
    m_player.tap(aim());
    m_player.host().touch(TouchPhase::Ended, first);
}

void Monkey::wait() {
    m_player.wait(m_random.between(0, 1.5F));
}

// The back key may ask whether to quit. The monkey always says no, or it would never get far.
void Monkey::back() {
    const bool hadPopup = m_player.host().overlay().top() != nullptr;
    m_player.host().backKey();
    // Dismisses only a popup that the key itself brought up. If one was open before, the key was
    // meant for that, and whatever is open now is left for later inputs.
    if (!hadPopup && m_player.host().overlay().top()) m_player.host().overlay().dismiss();
}

void Monkey::leaveAndReturn() {
    m_player.host().enterBackground();
    // Half the time a tap arrives while the application is in the background.
    if (m_random.whole(0, 1)) tap();
    m_player.host().enterForeground();
}

}  // namespace drive
