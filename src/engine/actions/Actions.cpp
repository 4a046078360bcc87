/*
 * Builds the plans that move, turn, scale, fade and call back. Tweens and instants make single
 * steps, and sequence and spawn merge the steps of their parts into one flat list through add. A
 * step reads the node only when its begin is called, which is why one plan can run on many nodes.
 * The changes keep a reference to the node, so it must outlive them.
 */
#include "engine/actions/Actions.h"

#include <algorithm>
#include <glm/common.hpp>
#include <stdexcept>

#include "engine/scene/Node.h"

namespace engine::actions {
namespace {

// The step has no length and returns an empty Change, which means that no progress is to be
// applied.
Action instant(std::function<void(Node*)> work) {
    return {.steps = {{.begin = [work = std::move(work)](Node* node) {
                work(node);
                return Change{};
            }}}};
}

void add(Action& whole, Action part, Duration start) {
    // An endless part has no end from which a following part could be timed.
    if (part.repeatsForever) throw std::logic_error("an endless action cannot be part of another");
    for (Action::Step& step : part.steps) {
        step.start += start;
        whole.steps.push_back(std::move(step));
    }
    whole.length = std::max(whole.length, start + part.length);
}

uint8_t mixChannel(uint8_t from, uint8_t to, float progress) {
    // An ease may overshoot: from 0 to 255 at progress 1.1 gives 280.5, which the cast would wrap
    // to a dark value without the clamp.
    return static_cast<uint8_t>(std::lround(std::clamp(glm::mix<float>(from, to, progress), 0.0F, 255.0F)));
}

/// Moves the node along `path`, an offset from where it starts. When something else has moved the node since
/// the last call, the path is carried along.
Action follow(double seconds, std::function<Vec2(float)> path) {
    return tween(seconds, [path = std::move(path)](Node& node) {
        return [&node, path, start = node.getPosition(), last = node.getPosition()](float progress) mutable {
            // If the last call left the node at x 14 and something else moved it to 20, start
            // grows by 6 and the path goes on from there. This lets two moveBy actions run at once
            // and add up.
            start += node.getPosition() - last;
            last = start + path(progress);
            node.setPosition(last);
        };
    });
}

Change turning(Node& node, float degrees) {
    return [&node, degrees, from = node.getRotation()](float progress) {
        node.setRotation(from + degrees * progress);
    };
}

Change scaling(Node& node, Vec2 to) {
    return
        [&node, to, from = node.getScale()](float progress) { node.setScale(glm::mix(from, to, progress)); };
}

}  // namespace

Action delay(double seconds) {
    // Has no steps; its length alone pushes back whatever follows in a sequence.
    return {.length = fromSeconds(seconds)};
}

Action call(std::function<void()> function) {
    return instant([function = std::move(function)](Node*) { function(); });
}

Action after(double seconds, std::function<void()> function) {
    return sequence({delay(seconds), call(std::move(function))});
}

Action every(double seconds, std::function<void()> function) {
    // The wait comes first, so the first call happens after the given seconds, not at once.
    return repeatForever(after(seconds, std::move(function)));
}

Action sequence(std::vector<Action> actions) {
    Action whole;
    // Each part starts at the length reached so far: after delays of 1 and 2 seconds, a call
    // starts at 3.
    for (Action& action : actions) add(whole, std::move(action), whole.length);
    return whole;
}

Action spawn(std::vector<Action> actions) {
    Action whole;
    for (Action& action : actions) add(whole, std::move(action), {});
    // The parts were added one after another, each from time zero, so the steps must be put back
    // in order of start. A stable sort keeps steps with equal starts in the order of the parts.
    std::ranges::stable_sort(whole.steps, {}, &Action::Step::start);
    return whole;
}

Action repeat(const Action& action, int times) {
    // A negative count is treated as 0 and gives an empty action.
    return sequence(std::vector<Action>(static_cast<size_t>(std::max(times, 0)), action));
}

Action repeatForever(Action action) {
    // Without length, the repeats would never let time move on.
    if (action.length == Duration{}) throw std::logic_error("an endless action must take time");
    action.repeatsForever = true;
    return action;
}

Action eased(const Ease& ease, Action action) {
    // The ease bends each step on its own, so an eased sequence of two moves eases twice.
    for (Action::Step& step : action.steps) {
        step.begin = [ease, begin = std::move(step.begin)](Node* node) -> Change {
            Change change = begin(node);
            // Instant steps return no change, and calling an empty one later would throw.
            if (!change) return {};
            // The end is hit exactly, whatever rounding makes of the curve there.
            return [ease, change = std::move(change)](float progress) {
                change(progress < 1 ? ease(progress) : 1);
            };
        };
    }
    return action;
}

Action tween(double seconds, std::function<Change(Node&)> begin) {
    const Duration length = fromSeconds(seconds);
    // The length is given twice: the step's paces its progress, the action's tells sequence where
    // the next part starts.
    return {.steps = {{.length = length,
                       .begin = [begin = std::move(begin)](Node* node) { return begin(*node); }}},
            .length = length};
}

Action moveTo(double seconds, Vec2 position) {
    return tween(seconds, [=](Node& node) {
        return [&node, position, from = node.getPosition()](float progress) {
            node.setPosition(glm::mix(from, position, progress));
        };
    });
}

Action moveBy(double seconds, Vec2 offset) {
    return follow(seconds, [=](float progress) { return offset * progress; });
}

Action jumpBy(double seconds, Vec2 offset, float height, int jumps) {
    return follow(seconds, [=](float progress) {
        // Each jump is a parabola that peaks halfway. With 2 jumps and height 40, progress 0.25
        // gives inJump 0.5 and the full 40; at progress 1 the fraction is 0, so the node lands on
        // the offset.
        const float inJump = glm::fract(progress * static_cast<float>(jumps));
        return offset * progress + Vec2(0, height * 4 * inJump * (1 - inJump));
    });
}

Action scaleTo(double seconds, Vec2 scale) {
    return tween(seconds, [=](Node& node) { return scaling(node, scale); });
}

Action scaleTo(double seconds, float scale) {
    return scaleTo(seconds, Vec2(scale));
}

Action scaleBy(double seconds, float factor) {
    // The target comes from the scale at the start of the step, so repeating a factor of 2 goes
    // from 1 to 2 to 4.
    return tween(seconds, [=](Node& node) { return scaling(node, node.getScale() * factor); });
}

Action rotateTo(double seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        // Takes the shorter way round: from 350 to 10 the difference is -340, whose remainder is
        // 20, so the node turns on to 370. rotateBy keeps full turns.
        return turning(node, std::remainder(degrees - node.getRotation(), 360.0F));
    });
}

Action rotateBy(double seconds, float degrees) {
    return tween(seconds, [=](Node& node) { return turning(node, degrees); });
}

Action fadeTo(double seconds, uint8_t opacity) {
    return tween(seconds, [=](Node& node) {
        return [&node, opacity, from = node.getOpacity()](float progress) {
            node.setOpacity(mixChannel(from, opacity, progress));
        };
    });
}

Action fadeIn(double seconds) {
    // The first fade takes no time and sets the opacity to 0, from which the second starts.
    return sequence({fadeTo(0, 0), fadeTo(seconds, 255)});
}

Action fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(double seconds, Color color) {
    return tween(seconds, [=](Node& node) {
        return [&node, color, from = node.getColor()](float progress) {
            node.setColor({mixChannel(from.r, color.r, progress), mixChannel(from.g, color.g, progress),
                           mixChannel(from.b, color.b, progress)});
        };
    });
}

Action place(Vec2 position) {
    return moveTo(0, position);
}

Action show() {
    return instant([](Node* node) { node->setVisible(true); });
}

Action hide() {
    return instant([](Node* node) { node->setVisible(false); });
}

Action removeSelf() {
    // Steps after this one would work on a node outside the tree, so it belongs at the end of a
    // sequence.
    return instant([](Node* node) { node->removeFromParent(); });
}

}  // namespace engine::actions
