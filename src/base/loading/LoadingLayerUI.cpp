/*
 * Keeps a map from a studio's name to the function that fills a loading layer with its pictures.
 * The constructor fills the map from the table of bar layouts, adds the layouts that have no bar,
 * and only then makes the resume layer, which is looked up in that map. getStudioLoadingLayer
 * builds a new layer on each call, while the resume layer is built once and kept.
 */
#include "base/loading/LoadingLayerUI.h"

#include "base/config/GameConfig.h"
#include "engine/skeleton/SkeletonNode.h"

namespace base {
namespace {

/// The frame's bottom-left corner on the three devices, and the bar's offset from the frame's centre.
struct BarLayout {
    using ByDevice = std::array<float, 3>;

    // It is both the key in the map and the name of the folder with the pictures.
    const char* studio;
    // On the second device the frame of DUV stands at (439, 54) in landscape and at (190, 170) in
    // portrait.
    ByDevice landscapeX, landscapeY, portraitX, portraitY;
    Vec2 barOffset;
};

// Each name may appear once, as a later row would replace an earlier one in the map.
const BarLayout kBarLayouts[] = {
    {"DUV", {346, 439, 375}, {72, 54, 64}, {183, 190, 245}, {125, 170, 128}, {1, -2}},
    {"SUW", {330, 418, 362}, {84, 87, 113}, {170, 170, 234}, {159, 161, 177}, {0, 0}},
    {"JAX", {230, 310, 260}, {160, 140, 160}, {60, 60, 125}, {200, 300, 200}, {4, -1}},
    {"WEN", {230, 310, 260}, {160, 140, 160}, {60, 60, 125}, {200, 300, 200}, {4, -1}},
    {"ROZ", {356, 443, 385}, {63, 60, 85}, {197, 195, 253}, {112, 136, 125}, {0, 0}},
    {"EKO", {353, 443, 410}, {58, 52, 76}, {192, 194, 255}, {124, 179, 107}, {0, 0}},
    {"ZAL", {230, 310, 260}, {160, 140, 160}, {60, 60, 125}, {200, 300, 200}, {1, -2}},
    {"VEK", {270, 358, 302}, {58, 66, 64}, {108, 110, 174}, {143, 220, 112}, {1, -2}},
    {"LOJ", {310, 394, 342}, {19, 38, 31}, {150, 150, 214}, {100, 138, 85}, {1, -2}},
};

// The default is evaluated at each call, so it follows the orientation of that moment.
std::string folderOf(const std::string& studio, bool isLandscape = G::isOrientationLandscape()) {
    return fmt::format("lib/loadings/{}/{}/", studio, isLandscape ? "landscape" : "portrait");
}

// For SUW in portrait on the second device this gives "lib/loadings/SUW/portrait/640x1136.png".
std::string pictureIn(const std::string& folder, const char* extension = ".png") {
    return folder + G::iOSValue<std::string>("640x960", "640x1136", "768x1024") + extension;
}

void addBackground(LoadingLayer& layer, const std::string& image) {
    // Every layout here calls this. Loading runs its closing timer on the layer's background, so a
    // new layout needs one too.
    layer.layOut({.tag = LoadingLayer::kBackground, .image = image});
}

void layOutWithBar(const BarLayout& layout, LoadingLayer& layer) {
    const std::string folder = folderOf(layout.studio);
    addBackground(layer, pictureIn(folder));

    const auto device = G::iOSValue<size_t>(0, 1, 2);
    const bool isLandscape = G::isOrientationLandscape();
    const auto frame = layer.layOut({.x = (isLandscape ? layout.landscapeX : layout.portraitX)[device],
                                     .y = (isLandscape ? layout.landscapeY : layout.portraitY)[device],
                                     .z = 1,
                                     .tag = LoadingLayer::kProgressBackground,
                                     .image = folder + "2.png"});

    const auto texture = textures().addImage(folder + "1.png");
    // Without the bar's picture the layer keeps its background and frame, and Loading checks for a
    // bar before it fades one.
    if (!texture) return;
    const auto bar = std::make_shared<engine::ProgressBar>(engine::SpriteFrame::whole(texture));
    // The bar grows from its left end, and along x only, so its height stays full.
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    // The bar is a child of the frame and is placed in the frame's space: in a frame of 300 by 40
    // an offset of (1, -2) puts it at (151, 18).
    bar->setPosition(frame->getContentSize().centre() + layout.barOffset);
    frame->addChild(bar, 10, LoadingLayer::kProgress);
}

void layOutWithAnimation(LoadingLayer& layer) {
    // The false asks for the portrait folder whatever the orientation.
    addBackground(layer, pictureIn(folderOf("QEX", false)));
    layer.setContentSize(G::canvasSize());

    const auto armature = engine::SkeletonNode::create("lib/loadings/QEX/loading/loading.json",
                                                       "lib/loadings/QEX/loading/loading0.plist");
    // If the animation cannot be loaded, the background alone is shown.
    if (!armature) return;
    // These are the centres of the three picture sizes, such as (320, 568) for 640 by 1136.
    armature->setPosition(G::iOSValue<Vec2>({320, 480}, {320, 568}, {384, 512}));
    armature->playMovement(0);
    layer.addChild(armature, 0);
}

}  // namespace

LoadingLayerUI::LoadingLayerUI() : Singleton(accessError("LoadingLayerUI")) {
    // Each stored function holds its own copy of the row and still needs only the layer.
    for (const BarLayout& layout : kBarLayouts)
        m_loadingLayouts[layout.studio] = std::bind_front(layOutWithBar, layout);
    m_loadingLayouts["QEX"] = layOutWithAnimation;
    m_loadingLayouts["KVO"] = [](LoadingLayer& layer) { addBackground(layer, pictureIn(folderOf("KVO"))); };
    m_loadingLayouts["OTREVA"] = [](LoadingLayer& layer) {
        // The landscape pictures of this studio are PNG files and the portrait ones JPEG, so the
        // extension changes with the folder.
        addBackground(layer, pictureIn(folderOf("OTREVA"), G::isOrientationLandscape() ? ".png" : ".jpg"));
    };
    m_loadingLayouts["LAUNCH"] = [](LoadingLayer& layer) {
        addBackground(layer, G::iOSValue<std::string>("i4.png", "i5.png", "ipad.png"));
    };
    // This has to come after the map is filled, since a studio that is not found there throws.
    initResumeLoadingLayer(config_game().studio());
}

std::shared_ptr<LoadingLayer> LoadingLayerUI::getStudioLoadingLayer(const std::string& studio) const {
    const auto layout = m_loadingLayouts.find(studio);
    if (layout == m_loadingLayouts.end()) throw std::runtime_error("找不到对应studio的Loading配置！");
    auto layer = std::make_shared<LoadingLayer>();
    layout->second(*layer);
    return layer;
}

void LoadingLayerUI::initResumeLoadingLayer(const std::string& studio) {
    // Only the first call builds a layer; a later one with another studio changes nothing.
    if (!m_layerResume) m_layerResume = getStudioLoadingLayer(studio);
}

}  // namespace base
