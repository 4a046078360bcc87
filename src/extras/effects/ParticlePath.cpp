/*
 * Builds a board on which points are collected by dragging a dot over a reference picture, and
 * steps particle emitters along stored paths. A drag goes through moveDotTo, which keeps the dot's
 * place in two coordinate spaces; a press on a column button has autoCreatePoint append points up
 * to there, and outPutArray logs what has gathered in arrPoint. createBoard also starts a demo run
 * through moveParticleByPath, so loadParticlePaths has to have filled the path list by then. The
 * reduced namespace reuses the button column for a simpler board without handlers.
 */
#include "extras/effects/ParticlePath.h"

#include "base/layers/ButtonLayer.h"
#include "base/layers/SpriteLayer.h"
#include "catalogue/Catalogue.h"
#include "engine/particles/ParticleSystem.h"

namespace extras::effects {
using namespace base;
namespace {

constexpr const char* kDotImage = "menu/dot/1.png";

/// The sparkle and its glow that the board sends along the ninth path as soon as it is built.
struct Run {
    // Must differ between runs, as both emitters hang on the same reference picture and
    // moveParticleByPath finds each by this number.
    int tag;
    const char* emitter;
    const char* texture;
};
constexpr Run kDemoRuns[] = {
    {100, "particles/luoxuan/luoxuan9.plist", "particles/luoxuan/34/9.png"},
    {101, "particles/luoxuan/luoxuan9-9.plist", "particles/luoxuan/34/9-9.png"},
};
// Index 8 is the ninth entry, counting from 0. The lookup uses at(), so a list of fewer than nine
// paths throws instead of reading past the end.
constexpr size_t kDemoPath = 8;
constexpr double kDemoSeconds = 2;

/// A button of the board's right-hand column, `row` steps of 100 below the one above the middle.
LayoutItem columnButton(int tag, const std::string& image, int row, std::function<void(ButtonLayer&)> click) {
    // On a canvas 960 high with its origin at 0, rows 0, 1 and 2 get y = 530, 430 and 330.
    const Size canvas = G::canvasSize();
    const Vec2 origin = G::canvasOrigin();
    return {.class_ = classOf<ButtonLayer>,
            .x = origin.x + canvas.width - 100,
            .y = origin.y + canvas.height / 2 + 50 - 100 * static_cast<float>(row),
            .z = 1001,
            .tag = tag,
            .touch = 5,
            .image = image,
            .scale = 0.5F,
            .attributes = [click = std::move(click)](ButtonLayer& button) {
                button.minClickInterval = 1;
                button.clickHandler = click;
            }};
}

}  // namespace

std::shared_ptr<ParticlePath> ParticlePath::createBoard() {
    auto board = std::make_shared<ParticlePath>();
    // The board owns its buttons and they keep these handlers, so a strong pointer in a handler
    // would make a cycle and the board would never be freed.
    std::weak_ptr<ParticlePath> weak = board;
    auto pointsAt = [weak](int z) {
        return [weak, z](ButtonLayer&) {
            if (auto self = weak.lock()) self->autoCreatePoint(z);
        };
    };
    board->layout({
        columnButton(kFrontButton, "particles/path/front.png", 0, pointsAt(11)),
        columnButton(kBehindButton, "particles/path/behind.png", 1, pointsAt(9)),
        columnButton(kPrintButton, G::menu().common.map.image, 2,
                     [weak](ButtonLayer&) {
                         if (auto self = weak.lock()) self->outPutArray();
                     }),
        LayoutItem{.x = 200, .y = 300, .z = 1001, .tag = kDot, .image = kDotImage},
        LayoutItem{.z = 2, .tag = kReference, .image = board->imageP},
    });

    auto reference = board->getChildByTag<SpriteLayer>(kReference);
    reference->setPosition(board->convertToNodeSpace(G::canvasCenter()));
    board->width = reference->getContentSize().width;
    board->height = reference->getContentSize().height;
    auto dot = board->getChildByTag<SpriteLayer>(kDot);
    board->dotSize = dot->getContentSize();
    board->dotPos = dot->getPosition() - board->dotSize.centre();
    // Comes after the layout because both touch handlers end in moveDotTo, which uses the dot and
    // the reference picture without checking that they exist.
    board->enableTouchDispatching(true);

    // Nothing else puts emitters under these tags, so the board brings its own, stopped until the run starts.
    const ParPathEntry& path = particlePaths().at(kDemoPath);
    for (const Run& run : kDemoRuns) {
        auto emitter = engine::ParticleSystem::create(run.emitter);
        emitter->stopSystem();
        // The emitter has to be a child before the next call, which looks it up by tag and
        // restarts it. Scales of 1 leave the path's coordinates as they are stored.
        reference->addChild(emitter, 0, run.tag);
        moveParticleByPath(*reference, path, run.emitter, kDemoSeconds, run.tag, 1.0F, 1.0F, run.texture);
    }
    return board;
}

bool ParticlePath::onTouchBegan(Vec2 point) {
    const Vec2 local = convertToNodeSpace(point);
    if (Rect{dotPos.x, dotPos.y, dotSize.width, dotSize.height}.contains(local)) moveDotTo(local);
    return Layer::onTouchBegan(point);
}

void ParticlePath::onTouchMoved(Vec2 point) {
    moveDotTo(convertToNodeSpace(point));
    Layer::onTouchMoved(point);
}

void ParticlePath::moveDotTo(Vec2 point) {
    getChildByTag(kDot)->setPosition(point);
    dotPos = point;
    // Goes through world space because the dot is a child of the board, while path points are
    // recorded in the space of the reference picture.
    toMainNodePoint = getChildByTag(kReference)->convertToNodeSpace(convertToWorldSpace(point));
}

void ParticlePath::autoCreatePoint(int z) {
    const Vec2 target = isTodotPos ? dotPos : toMainNodePoint;
    std::vector<PathPoint> added;
    // The first press has no earlier point to start from, so it adds just the target.
    if (arrPoint.empty()) {
        added.push_back({target.x, target.y, z});
    } else {
        const Vec2 last(arrPoint.back().x, arrPoint.back().y);
        // Starts at 1 because the last point is already stored, and ends on the target. From (0,
        // 0) to (40, 80) with autoCreateNumber 4 it adds (10, 20), (20, 40), (30, 60) and (40,
        // 80), all with the z of the pressed button.
        for (int k = 1; k <= autoCreateNumber; ++k) {
            const Vec2 point =
                last + (target - last) * (static_cast<float>(k) / static_cast<float>(autoCreateNumber));
            added.push_back({point.x, point.y, z});
        }
    }
    for (const PathPoint& point : added) {
        cclog("+++tempPoint x is %d, y is %d, z is %d+++++++++++", static_cast<int>(point.x),
              static_cast<int>(point.y), point.z);
        arrPoint.push_back(point);
    }
}

void ParticlePath::outPutArray() const {
    // Rounds up, so five points are logged as three and two, and a single point goes on the first
    // line. With no points both lines are empty.
    const size_t half = (arrPoint.size() + 1) / 2;
    auto line = [this](size_t from, size_t to) {
        std::string text;
        for (size_t i = from; i < to; ++i)
            text += fmt::sprintf("{%f,%f,%d},", arrPoint[i].x, arrPoint[i].y, arrPoint[i].z);
        return text;
    };
    cclog("%s", line(0, half));
    cclog("%s", line(half, arrPoint.size()));
    cclog("width = %f,height = %f", width, height);
}

ParticlePathScene::ParticlePathScene(const SceneData& data) : Scene(data) {
    addChild(ParticlePath::createBoard());
}

// The holder must already have an emitter under the tag, since it is restarted at once. Progress
// is then driven by a repeating action on the holder.
void moveParticleByPath(Node& holder, const ParPathEntry& entry, const std::string& /*emitterFile*/,
                        double duration, int tag, std::optional<float> xScale, std::optional<float> yScale,
                        const std::string& /*textureFile*/, Vec2 offset) {
    auto emitter = holder.getChildByTag<engine::ParticleSystem>(tag);
    // A missing scale becomes holder size over path size: a holder 600 wide and a path 300 wide
    // give 2, so x = 50 lands at 100. The offset is added afterwards and is not scaled.
    const Vec2 factor(xScale.value_or(holder.getContentSize().width / entry.width),
                      yScale.value_or(holder.getContentSize().height / entry.height));
    // Every point gets an equal share of the time, whatever its distance from the next: 40 points
    // over 2 s make a step of 0.05 s.
    const double step = duration / static_cast<double>(entry.path.size());
    emitter->resetSystem();

    // The action has to stop itself, but its handle exists only once runAction has returned; the
    // shared slot lets the callback reach it later. The path is copied into the callback, so the
    // entry need not outlive this call.
    auto timer = std::make_shared<ActionHandle>();
    auto fired = std::make_shared<size_t>(0);
    std::weak_ptr<Node> weakHolder = holder.shared_from_this();
    std::weak_ptr<engine::ParticleSystem> weakEmitter = emitter;
    *timer = holder.runAction(actions::every(step, [=, path = entry.path] {
        auto runner = weakHolder.lock();
        auto sparkle = weakEmitter.lock();
        if (!runner || !sparkle) return;
        // With three points, ticks one to three place the emitter and the fourth stops both it and
        // the timer, so the last point is held as long as the others.
        if (*fired < path.size()) {
            const PathPoint& point = path[(*fired)++];
            sparkle->setPosition(offset + Vec2(point.x * factor.x, point.y * factor.y));
            runner->setZOrder(point.z);
        } else {
            sparkle->stopSystem();
            timer->stop();
        }
    }));
}

namespace reduced {

// The buttons wear the later board's pictures, at its size, so that they fit in the column.
std::shared_ptr<Layer> createBoard(const std::string& /*image*/) {
    auto board = Layer::create();
    auto idle = [](int tag, const char* image, int row) {
        LayoutItem button = columnButton(tag, image, row, {});
        // Replaces the attributes that columnButton made, so no click handler is assigned, not
        // even the empty one passed above.
        button.attributes = [](ButtonLayer& layer) { layer.minClickInterval = 1; };
        return button;
    };
    board->layout({idle(1, "particles/path/front.png", 0), idle(2, "particles/path/behind.png", 1),
                   LayoutItem{.x = 100, .y = 100, .z = 1001, .tag = 10, .touch = 5, .image = kDotImage}});
    return board;
}

ParticlePathScene::ParticlePathScene(const SceneData& data) : Scene(data) {
    cclog("===========HomeScene:create--->");
    addChild(createBoard());
}

}  // namespace reduced

}  // namespace extras::effects
