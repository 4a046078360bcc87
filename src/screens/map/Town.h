#pragma once

#include "engine/particles/ParticleSystem.h"
#include "screens/Screen.h"

namespace screens::map {

/// The picture of the town with its buildings. A tap on one zooms towards it and opens its activity.
class LayerBackGround : public Layer {
public:
    LayerBackGround();

    /// A hand that points a new player to the spa.
    void guideAction();
    /// Later on, the buildings take turns to pulse.
    void setBrandActions();
    /// One building's pulse, on its picture, for good.
    static void setBrandAction(Node& picture);

private:
    struct Building;

    void addLights();
    void createLightAction();
    void createParticleLayer();
    void addBuilding(const Building& building);
    void touchBuildingAction(const Building& building, Layer& touched, Vec2 point);
    /// Once the map has grown: the switch, and the buildings awake again, 0.75 s on.
    void onSelectFunc(const char* opens);

    std::shared_ptr<SpriteLayer> m_layerModel = SpriteLayer::create();
    std::shared_ptr<engine::ParticleSystem> m_tapBurst =
        engine::ParticleSystem::create("particles/tap.plist");
};

}  // namespace screens::map
