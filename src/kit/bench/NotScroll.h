#pragma once

#include "kit/bench/BenchLayer.h"

namespace kit {

/// Effects for a bench that stands still and is swapped for another instead.
struct NotScroll : Singleton<NotScroll> {
    struct Mover {
        std::shared_ptr<Node> node;
        Action in;
        Action out;
    };

    struct Switch {
        /// A last move upwards, after coming in.
        float backMove = 0;
        double backMoveDuration = 0;
        /// Called once, when the first node has gone out.
        std::function<void()> actionInterCallBack;
        /// The pause between out and in.
        double actionDuration = 0;
        /// The first switch only comes in, and the last only goes out.
        bool isInit = false;
        bool isEnd = false;
    };

    NotScroll() : Singleton(globalSingletonError("NotScroll")) {}

    static BenchLayer& setNotScrollBench(BenchLayer& bench) {
        bench.isScrollEnable = false;
        return bench;
    }

    static Action EaseExponentialIn(Action action) {
        return actions::eased(ease::exponentialIn, std::move(action));
    }
    static Action EaseExponentialOut(Action action) {
        return actions::eased(ease::exponentialOut, std::move(action));
    }

    static void switchInOut(const std::vector<Mover>& movers, const Switch& how);
};

inline NotScroll& getNotScrollInstance() {
    return NotScroll::getInstance();
}

}  // namespace kit
