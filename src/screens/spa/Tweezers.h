#pragma once

#include "base/layers/ToolLayer.h"
#include "engine/particles/ParticleSystem.h"
#include "screens/spa/Face.h"

namespace screens::spa {

/// They rub the stray hairs away, and near the brows they snip and scatter hairs until none is left.
class Tweezers {
public:
    Tweezers(Layer& root, LayerModel& face, ToolLayer& tool, const std::shared_ptr<Sprite>& brush);
    Tweezers(const Tweezers&) = delete;
    Tweezers& operator=(const Tweezers&) = delete;

    /// The hairs have grown back.
    void rearm() { m_noAnimation = false; }

private:
    void pluck();
    void stopPlucking();

    ToolLayer& m_tool;
    std::shared_ptr<engine::ParticleSystem> m_hairs;
    ActionHandle m_snipping;
    bool m_noAnimation = false;
};

}  // namespace screens::spa
