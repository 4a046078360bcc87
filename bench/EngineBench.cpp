/*
 * Times the engine's own drawing against BareQuads, in the context of one headless host. Each
 * benchmark makes the host first, as BareQuads needs a current context, then lets bench::compare
 * alternate the two sides and bench::judge label the row. Our side ends with the renderer's
 * finish, to match the glFinish inside BareQuads::draw.
 */
#include "BareQuads.h"
#include "Comparison.h"
#include "Visitor.h"
#include "drive/Player.h"
#include "engine/actions/Actions.h"
#include "host/paint/Scribble.h"

namespace {
using namespace engine;

/// Goal: a ratio of 1.15 or less.
void TwoThousandMovingSprites(benchmark::State& state) {
    // Declared before the host, so that it is destroyed after it.
    const support::TempFolder folder;
    host::Host host(bench::optionsIn(folder, {}), host::Display::Headless);
    Director& director = host.director();
    const Size screen = director.getVisibleSize();
    const Bitmap picture(64, 64, {255, 120, 180, 200});
    const auto frame = SpriteFrame::whole(std::make_shared<Texture>(picture));

    const auto scene = std::make_shared<SceneNode>();
    const auto anywhere = [&] {
        // The margin is half of the 64-unit picture, so a box centred here lies wholly on the
        // screen.
        return Vec2{director.random().between(32, screen.width - 32),
                    director.random().between(32, screen.height - 32)};
    };
    for (int i = 0; i < 2000; ++i) {
        const auto sprite = std::make_shared<Sprite>(frame);
        sprite->setPosition(anywhere());
        sprite->runAction(actions::repeatForever(
            actions::sequence({actions::moveTo(2, anywhere()), actions::moveTo(2, anywhere())})));
        scene->addChild(sprite);
    }
    director.runWithScene(scene);

    drive::Player player(host);
    bench::BareQuads bare(screen, picture);
    std::vector<Rect> boxes;
    bench::compare(
        state,
        [&] {
            player.step();
            player.draw();
            director.renderer().finish();
        },
        [&] {
            boxes.clear();
            // Our side has just stepped in this same turn, so the quads take the sprites' new
            // places. A sprite at (100, 80) gives a box from (68, 48) to (132, 112).
            for (const auto& sprite : scene->getChildren())
                boxes.push_back(Rect::between(sprite->getPosition() - 32.0F, sprite->getPosition() + 32.0F));
            bare.draw(boxes);
        });
    // Has to follow the comparison, which sets the ratio: judge looks counters up with at(), which
    // throws for a missing one.
    bench::judge(state, {{"ratio", 1.15}});
}
// With 300 times, the 99th percentile is the 297th smallest, so three slower frames do not affect
// it.
BENCHMARK(TwoThousandMovingSprites)->Iterations(300)->Unit(benchmark::kMillisecond);

/// The largest dot on a face-sized layer, against one blended quad over the whole canvas. Goal: no readbacks.
void BrushStamp(benchmark::State& state) {
    const support::TempFolder folder;
    host::Host host(bench::optionsIn(folder, {}), host::Display::Headless);
    Renderer& renderer = host.director().renderer();
    const Size screen = host.director().getVisibleSize();
    const auto face = Sprite::create("images/makeup/model/1.png");
    RenderTexture canvas(face->getContentSize());
    host::Scribble painter(Sprite::create("dot-large.png"));

    bench::BareQuads bare(screen, Bitmap(64, 64, kWhite));
    bench::compare(
        state,
        [&] {
            painter.paint(*face, canvas, {0, 0});
            renderer.finish();
        },
        [&] { bare.draw(std::array{Rect::of(screen)}); });
    // A limit of 0 is met by exactly 0, since judge reports a miss for anything greater.
    state.counters["readbacks"] = static_cast<double>(renderer.counts().readbacks);
    bench::judge(state, {{"readbacks", 0}});
}
BENCHMARK(BrushStamp)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
