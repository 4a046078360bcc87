/*
 * Starts the out, pause and in actions of a bench switch on all the nodes together, one sequence
 * for each.
 */
#include "kit/bench/NotScroll.h"

namespace kit {

void NotScroll::switchInOut(const std::vector<Mover>& movers, const Switch& how) {
    using namespace actions;
    const Action pause = delay(how.actionDuration);
    Action between = how.actionInterCallBack ? call(how.actionInterCallBack) : Action();
    for (const auto& [node, in, out] : movers) {
        const Action goOut = EaseExponentialOut(out);
        const Action comeIn =
            sequence({pause, EaseExponentialIn(in), moveBy(how.backMoveDuration, {0, how.backMove})});
        if (how.isInit) node->runAction(comeIn);
        if (how.isEnd) node->runAction(sequence({goOut, pause}));
        // The exchange empties between after the first node, so the callback runs once and not
        // once for each node.
        if (!how.isInit && !how.isEnd) node->runAction(sequence({goOut, std::exchange(between, {}), comeIn}));
    }
}

}  // namespace kit
