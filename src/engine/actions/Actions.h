#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

/// The vocabulary of actions. Times are in seconds and angles in degrees, clockwise.
namespace engine::actions {

Action delay(double seconds);
Action call(std::function<void()> function);
/// A one-shot timer.
Action after(double seconds, std::function<void()> function);
/// A repeating timer whose first tick comes after one period.
Action every(double seconds, std::function<void()> function);

Action sequence(std::vector<Action> actions);
/// All at once; as long as the longest.
Action spawn(std::vector<Action> actions);
Action repeat(const Action& action, int times);
/// The action must take time, and the result cannot be part of another.
Action repeatForever(Action action);
/// Bends the pace of each change in the action.
Action eased(const Ease& ease, Action action);

/// The general form of the changes below.
Action tween(double seconds, std::function<Change(Node&)> begin);

Action moveTo(double seconds, Vec2 position);
/// Adds to whatever else moves the node meanwhile, as does jumpBy.
Action moveBy(double seconds, Vec2 offset);
Action jumpBy(double seconds, Vec2 offset, float height, int jumps);
Action scaleTo(double seconds, Vec2 scale);
Action scaleTo(double seconds, float scale);
Action scaleBy(double seconds, float factor);
/// The short way round.
Action rotateTo(double seconds, float degrees);
Action rotateBy(double seconds, float degrees);
Action fadeTo(double seconds, uint8_t opacity);
/// From wholly transparent, whatever the node's opacity was.
Action fadeIn(double seconds);
Action fadeOut(double seconds);
Action tintTo(double seconds, Color color);

Action place(Vec2 position);
Action show();
Action hide();
Action removeSelf();

}  // namespace engine::actions
