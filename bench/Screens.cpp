/*
 * Two tables, each built on its first call and shared from then on, name the screens and say what
 * a finger does on them. A stroke gives its screen's short name, which `alias` looks up in the
 * first table. Its box is a function and not a fixed rectangle, because the layers it measures
 * exist only while their screen is up.
 */
#include "Screens.h"

#include <algorithm>

#include "base/layers/ScratchLayer.h"
#include "base/layers/SpriteLayer.h"
#include "kit/bench/DressStrip.h"
#include "kit/state/Tags.h"
#include "screens/spa/Face.h"

namespace bench {
using engine::Rect;
using engine::Vec2;
using kit::DressupTag;
using kit::MakeupTag;
using SpaFace = screens::spa::LayerModel;

const std::vector<Screen>& screens() {
    static const std::vector<Screen> kScreens{
        {"title", kit::scene_home},
        {"girls", kit::scene_selection_One},
        {"map", kit::scene_map},
        {"spa", kit::scene_spa},
        {"makeup", kit::scene_makeup},
        {"dress", kit::scene_dress},
        {"partnerDress", kit::scene_dress_sec},
        {"show", kit::scene_show},
        {"partners", "scene_characters"},
        {"partnerGrid", "scene_selection_Sec"},
    };
    return kScreens;
}

namespace {

Rect middle(Visitor&) {
    const engine::Size canvas = G::canvasSize();
    return {canvas.width / 4, canvas.height / 4, canvas.width / 2, canvas.height / 2};
}

// The tag is copied into the returned function, which outlives this call inside the strokes table.
auto scratched(int tag) {
    return [tag](Visitor& game) {
        const auto layer = find<base::ScratchLayer>(game.root(), tag);
        if (!layer) throw std::runtime_error(fmt::format("no scratch layer {} on {}", tag, game.alias()));
        return layer->getWorldBox();
    };
}

Rect dressStrip(Visitor& game) {
    return intersection(find<kit::DressStrip>(game.root())->getWorldBox(), Rect::of(G::canvasSize()));
}

/// She is grabbed by her pixels, so the finger starts on her chest. The girl is the figure with a bracelet.
Rect girlsChest(Visitor& game) {
    const auto& girl = *find<base::SpriteLayer>(game.root(), DressupTag::Bracelet)->getParent();
    // The point is in her own coordinates, so the 100 by 100 box around it follows her wherever
    // she stands.
    const Vec2 chest = girl.convertToWorldSpace({G::iOSValue2(320, 384), 600});
    return Rect::between(chest - 50.0F, chest + 50.0F);
}

}  // namespace

const std::vector<Stroke>& strokes() {
    static const std::vector<Stroke> kStrokes{
        {"title", "finger", 0, 0, middle},
        {"girls", "finger", 0, 0, middle},
        {"map", "finger", 0, 0, middle},
        {"spa", "sponge", 1, 2, scratched(SpaFace::ScratchMask)},
        {"spa", "shower", 1, 3, scratched(SpaFace::ScratchMask)},
        {"makeup", "eyeshadow", 4, 4, scratched(MakeupTag::Eyeshadow)},
        {"makeup", "lipstick", 8, 7, scratched(MakeupTag::Lips)},
        {"dress", "strip", 0, 0, dressStrip},
        {"partnerDress", "strip", 0, 0, dressStrip},
        {"show", "girl", 0, 0, girlsChest},
        {"partners", "finger", 0, 0, middle},
        {"partnerGrid", "finger", 0, 0, middle},
    };
    return kStrokes;
}

const char* Stroke::alias() const {
    // Every stroke's screen must be a name in `screens()`, as the match is used directly.
    // Searching for a string_view compares the letters, not the pointers.
    return std::ranges::find(screens(), std::string_view(screen), &Screen::name)->alias;
}

void Stroke::begin(Visitor& game, const Rect& box) const {
    // With page 0 the slot is ignored. Otherwise the page comes first, since `lift` takes its slot
    // from the page in view: lipstick turns to page 8, then lifts slot 7.
    if (page == 0) return game.touch(box.centre());
    game.turnTo(page);
    game.lift(slot);
}

}  // namespace bench
