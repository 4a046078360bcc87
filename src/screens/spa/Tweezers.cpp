/*
 * Ties one hand tool to two jobs: it scratches the stray hairs off the face, and while it is held
 * in a small area it loops a two-picture snip with a sound and flying hairs. The constructor
 * registers handlers that hold `this`, so the object must still exist whenever the tool calls
 * them. pluck() and stopPlucking() meet in m_snipping, which tells each whether there is anything
 * to start or stop.
 */
#include "screens/spa/Tweezers.h"

#include "kit/bench/ToolBehaviours.h"
#include "kit/toolbox/Helper.h"

namespace screens::spa {
using namespace config_tools;
namespace {

// The values index picked_tweezer, so kPinched is 2.
enum Pose { kOpen = 1, kPinched };

void pose(ToolLayer& tool, Pose which) {
    tool.setSprite(images().spa.bench.picked_tweezer[which].image);
}

}  // namespace

Tweezers::Tweezers(Layer& root, LayerModel& face, ToolLayer& tool, const std::shared_ptr<Sprite>& brush)
    : m_tool(tool),
      m_hairs(engine::ParticleSystem::create(numbered("particles/eyebrow%d.plist", face.m_modelID))) {
    m_hairs->setFreePositioning(true);
    m_hairs->stopSystem();
    root.addChild(m_hairs, 0);

    ScratchLayer& strayHairs = face.part(LayerModel::ScratchEyebrows);
    tool.addTouchEndedAction([](ToolLayer&, Vec2) { audio().playEffect(sounds().tblSpa.endForceps); });
    performScratch(tool, strayHairs, kScratchOut, brush,
                   {[this](double bare) { m_noAnimation = bare > 0.99; }});

    const auto stop = [this](ToolLayer&, Vec2) { stopPlucking(); };
    actionInsideArea(tool, {Helper::getWorldRectBySprite(strayHairs, {50, 20})},
                     {.insideAction = [this](ToolLayer&, Vec2) { pluck(); },
                      .outsideAction = stop,
                      .touchEndedAction = stop});
}

void Tweezers::pluck() {
    using namespace actions;
    m_hairs->setPosition(m_tool.toolPoint);
    // A repeat call during a snip must stop here, or a second loop would start and the first
    // sound's handle would be lost.
    if (m_noAnimation || m_snipping.isRunning()) return;
    m_snipping = m_tool.runAction(repeatForever(sequence(
        {after(0.2, [this] { pose(m_tool, kOpen); }), after(0.2, [this] { pose(m_tool, kPinched); })})));
    m_tool.state.loopSoundHandle = audio().playEffect(sounds().tblCommon.forceps, true);
    m_hairs->resetSystem();
}

void Tweezers::stopPlucking() {
    if (!m_snipping.isRunning()) return;
    m_snipping.stop();
    pose(m_tool, kOpen);
    audio().stopEffect(m_tool.state.loopSoundHandle);
    m_hairs->stopSystem();
}

}  // namespace screens::spa
