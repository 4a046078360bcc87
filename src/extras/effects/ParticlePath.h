#pragma once

#include "base/Scene.h"
#include "base/layers/Layer.h"
#include "extras/effects/PathData.h"

namespace extras::effects {

/// The developer's board for drawing a particle path over a reference picture: drag the dot, press a button
/// to take the points up to it in front of the picture or behind it, and print them in the form of the path
/// data.
class ParticlePath : public base::Layer {
public:
    enum Tag { kFrontButton = 1, kBehindButton = 2, kPrintButton = 3, kDot = 10, kReference = 11 };

    static std::shared_ptr<ParticlePath> createBoard();

    void autoCreatePoint(int z);
    void outPutArray() const;

    bool onTouchBegan(base::Vec2 point) override;
    void onTouchMoved(base::Vec2 point) override;

    std::string imageP = "particles/luoxuan/12/81.png";
    /// Points taken per press after the first.
    int autoCreateNumber = 4;
    std::vector<PathPoint> arrPoint;
    /// In the board's space; the dot's bottom-left corner until the first touch, its centre after.
    base::Vec2 dotPos{0};
    /// The dot's centre in the reference picture's space.
    base::Vec2 toMainNodePoint{0};
    /// Takes points in the board's space instead.
    bool isTodotPos = false;
    base::Size dotSize;
    float width = 0;
    float height = 0;

private:
    void moveDotTo(base::Vec2 point);
};

/// Shows the board, for a developer who makes it the enter scene.
class ParticlePathScene : public base::Scene {
public:
    explicit ParticlePathScene(const base::SceneData& data = {});
};

/// Runs the emitter that `holder` keeps under `tag` along the path, over `duration` seconds: it stands on
/// each point in turn, the holder taking that point's z order, and stops emitting one step after the last.
/// Without scales the path is stretched to the holder's size. The emitter and texture files are only named.
void moveParticleByPath(base::Node& holder, const ParPathEntry& entry, const std::string& emitterFile,
                        double duration, int tag, std::optional<float> xScale = std::nullopt,
                        std::optional<float> yScale = std::nullopt, const std::string& textureFile = {},
                        base::Vec2 offset = base::Vec2(0));

/// An early board kept among the outside modules: two buttons that do nothing and a dot.
namespace reduced {

std::shared_ptr<base::Layer> createBoard(const std::string& image = {});

class ParticlePathScene : public base::Scene {
public:
    explicit ParticlePathScene(const base::SceneData& data = {});
};

}  // namespace reduced

}  // namespace extras::effects
