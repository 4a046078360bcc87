// What the spa's tools do, page by page.

#include "kit/bench/ToolBehaviours.h"
#include "kit/toolbox/Helper.h"
#include "screens/spa/LayerMain.h"

namespace screens::spa {
using namespace config_tools;
using enum LayerModel::Scratch;
namespace {

// A free function, so handlers that capture nothing can use it too.
const SpaSounds& voices() {
    return sounds().tblSpa;
}

/// The voice is earned when at least this share of the layer is bare.
auto sayFrom(double share, const std::string& voice) {
    // Share and voice are copied, because the returned function is called long after the arguments
    // are gone. With a share of 0.5, a bare 0.6 speaks and 0.4 stays silent.
    return [=](double bare) {
        if (bare >= share) audio().playEffect(voice);
    };
}

}  // namespace

// One method for each page of the bench, from 1 to 6; the first number given to tool is that page.
void LayerMain::configTools() {
    configCleansing();
    configScrub();
    configSteaming();
    configMask();
    configFoundation();
    configPowder();
}

void LayerMain::configCleansing() {
    ToolLayer& sponge = tool(1, 2);
    bounceAnotherTool(tool(1, 1), sponge);
    configMaskScratchInTool(sponge, m_brushes->medium, sayFrom(0.5, voices().afterCleanser));
    // The sponge changes its picture while it is held and gets the resting one back on release.
    sponge.addTouchBeganAction(
        [](ToolLayer& self, Vec2) { self.setSprite(images().spa.bench.picked_brush.image); });
    sponge.addTouchEndedAction(
        [](ToolLayer& self, Vec2) { self.setSprite(images().spa.bench.wash_flutter[1].image); });
    playOnFirstTouch(sponge, voices().beginCleanser);
    configShower(tool(1, 3), sayFrom(0.8, voices().firstShower));
}

void LayerMain::configScrub() {
    ToolLayer& brush = tool(2, 2);
    bounceAnotherTool(tool(2, 1), brush);
    configMaskScratchInTool(brush, m_brushes->small);
    playOnFirstTouch(brush, voices().beginFacialScrub);
    // The second voice plays at each release, and the first is added from 0.9 bare: 0.95 gives
    // both, 0.5 only the second.
    configShower(tool(2, 3), [](double bare) {
        audio().playEffect(voices().secondShower);
        sayFrom(0.9, voices().firstShower)(bare);
    });
}

void LayerMain::configSteaming() {
    ToolLayer& steamer = tool(3, 1);
    configSpray(steamer, "steam", 10'086, sounds().tblCommon.steamFace);
    playOnFirstTouch(steamer, voices().beginSteamer);
    steamer.addTouchEndedAction([](ToolLayer&, Vec2) { audio().playEffect(voices().afterSteamer); });

    // This tool wears away the pimples alone, and speaks only above 0.98, when next to nothing is
    // left.
    performScratch(tool(3, 2), m_face.part(ScratchAcnes), kScratchOut, m_brushes->mini, {[](double bare) {
                       if (bare > 0.98) audio().playEffect(voices().afterNeedle);
                   }});

    playOnFirstTouch(tool(3, 3), voices().beginForceps);
    m_tweezers.emplace(*this, m_face, tool(3, 3), m_brushes->small);
}

void LayerMain::configMask() {
    ToolLayer& brush = tool(4, 2);
    bounceAnotherTool(tool(4, 1), brush);
    configMaskScratchInTool(brush, m_brushes->small);
    // Thinning each stamp a little lets the skin shimmer through the clay.
    performScratch(brush, m_face.part(ScratchMask), kScratchOut, m_brushes->small);
    playOnFirstTouch(brush, voices().beginFacialMask);

    m_eyeMasks.emplace(m_face, tool(4, 5), tool(4, 6));
    // Rinses the clay off. If a slice lies on an eye, letting go of the shower leaves the eyes
    // shut.
    configShower(tool(4, 7), sayFrom(0.7, voices().secondShower));
}

void LayerMain::configFoundation() {
    m_foundation.emplace(*this, *m_layerBackground, m_face, tool(5, 1), m_brushes->medium);

    ToolLayer& puff = tool(5, 3);
    bounceAnotherTool(tool(5, 2), puff);
    // Uses hideTips and not putAway, so the bottle and a skin waiting for its stroke stay as they
    // are.
    puff.addTouchBeganAction([this](ToolLayer&, Vec2) { m_foundation->hideTips(); });
    configSpray(puff, "powder2", 100, sounds().tblCommon.powderFace2);
}

void LayerMain::configPowder() {
    // The touch swaps the closed jar for the open one, which stays until onPagingDone or a new
    // visit shuts it.
    tool(6, 1).addTouchBeganAction([this](ToolLayer&, Vec2) { showJarOpen(true); });
    bounceAnotherTool(tool(6, 2), tool(6, 3));
    configSpray(tool(6, 3), "powder1", 100, sounds().tblCommon.powderFace1);
}

void LayerMain::configMaskScratchInTool(ToolLayer& foamer, const std::shared_ptr<Sprite>& brush,
                                        Verdict onRelease) {
    shutEyesWhileHeld(foamer);
    // The verdict is moved on, as this is its last use here.
    performScratch(foamer, m_face.part(ScratchMask), kScratchIn, brush, {std::move(onRelease)});
}

// One stroke works on two layers, foam and dirt, but only the foam's bare share reaches onRelease.
// The dirt therefore has no say in which voice is heard.
void LayerMain::configShower(ToolLayer& shower, Verdict onRelease) {
    configSpray(shower, "shower", 0, sounds().tblCommon.shower);
    performScratch(shower, m_face.part(ScratchMask), kScratchOut, m_brushes->large, {std::move(onRelease)});
    performScratch(shower, m_face.part(ScratchDirt), kScratchOut, m_brushes->large);
    shower.addTouchEndedAction([this](ToolLayer& self, Vec2) {
        // A mere tap has rinsed nothing, so water drops only after the shower has been moved.
        if (self.isTouchMoved) Helper::dropWater(m_face.part(LayerModel::Water));
    });
}

void LayerMain::configSpray(ToolLayer& spray, const char* particles, int zOrder, const std::string& loop) {
    shutEyesWhileHeld(spray);
    // For "shower" this gives particles/shower.plist or particles/shower-ipad.plist, depending on
    // the device.
    const std::string file =
        fmt::format("particles/{}{}.plist", particles, G::iOSValue2<const char*>("", "-ipad"));
    withParticleAnimation(spray, file, std::nullopt, zOrder, this);
    playSoundOnPickup(spray, loop, true);
}

void LayerMain::shutEyesWhileHeld(ToolLayer& held) {
    held.addTouchBeganAction([this](ToolLayer&, Vec2) { m_face.winkEyes(false); });
    // The flag is read at the moment of release, so a slice laid on an eye in the meantime counts
    // and the eyes do not open under it.
    held.addTouchEndedAction([this](ToolLayer&, Vec2) { m_face.winkEyes(!m_face.s_isMasking); });
}

}  // namespace screens::spa
