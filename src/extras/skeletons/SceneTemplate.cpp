/*
 * Gives a new activity its frame: a background with a model layer on it, a tool bench, a sidebar,
 * and empty hooks for the rest. Setting holds the images, offsets and flags that the layers read
 * while they are built. LayerMain makes LayerBackGround, which makes LayerModel, and then calls
 * the init hooks and adds what they return. EmptyScene is the barer frame, with plain layers only.
 */
#include "extras/skeletons/SceneTemplate.h"

#include "kit/state/GlobalObj.h"
#include "kit/toolbox/Helper.h"
#include "screens/Screen.h"

namespace extras::skeletons {
using namespace kit;
namespace {

enum Tag { imgToolBench = 5001, imgSidebar = 5002 };

/// What a new activity takes from the start; the skeleton only reads it.
struct Setting {
    const catalogue::ToolSounds& tblCommon = sounds().tblCommon;
    const catalogue::SceneSounds& tblScene = sounds().tblScene;
    const catalogue::Sounds& randSounds = sounds().tblScene.randSounds;
    // A reference, not a copy, so changes to the game data after Setting is made show here, and
    // code that holds only a const Setting can still write through it.
    GameDatas& gameData = getGlobalInstance().m_objGameData;

    float s_modelOffsetX = 0;
    float s_modelOffsetY = 0;
    float s_modelScale = 1;
    std::string s_imgMainBg =
        G::iOSValue<std::string>("backgrounds/SPA-3.png", "backgrounds/SPA-2.png", "backgrounds/SPA-1.png");
    std::string s_imgToolBenchBg = G::iOSValue2<std::string>("menu/makeup-i4i5.png", "menu/makeup-ipad.png");
    bool s_showToolBenchBg = true;
    std::string s_imgSidebarBg = "menu/makeup-sidebar.png";
    bool s_showSidebarBg = true;
};

const Setting& setting() {
    return perRun<Setting>();
}

class LayerModel : public SpriteLayer {
public:
    LayerModel() {
        setScale(setting().s_modelScale);
        Helper::setNodeToCenter(*this, {setting().s_modelOffsetX, setting().s_modelOffsetY});
        // This runs while LayerModel is being built, so a body that sets m_layerMakeup has it
        // ready when LayerMain copies the pointer.
        scratchMakeupLayer();
    }

    void scratchMakeupLayer() {}
    void resetScratchMakeupLayer() {}

    std::shared_ptr<Layer> m_layerMakeup;
};

class LayerBackGround : public Layer {
public:
    LayerBackGround() : m_layerModel(std::make_shared<LayerModel>()) {
        layOut({.image = setting().s_imgMainBg});
        m_layerModel->touchThroughTransparent = true;
        addResponder(m_layerModel, 10, 0);
    }

    const std::shared_ptr<LayerModel> m_layerModel;
};

class LayerMain : public Layer {
public:
    LayerMain() {
        const Vec2 origin = G::canvasOrigin();
        const Vec2 sidebar(G::iOSValue(510, 510, 801), G::iOSValue(350, 450, 400));
        // Both pictures are laid out whatever their flags say; a false flag only hides them, so
        // they can still be found by tag and shown later.
        layout({{.x = origin.x,
                 .y = origin.y,
                 .z = 1,
                 .tag = imgToolBench,
                 .image = setting().s_imgToolBenchBg,
                 .visible = setting().s_showToolBenchBg},
                {.x = sidebar.x,
                 .y = sidebar.y,
                 .z = 1,
                 .tag = imgSidebar,
                 .image = setting().s_imgSidebarBg,
                 .visible = setting().s_showSidebarBg}});

        // The background comes first because the model and makeup pointers are taken from it. They
        // are copied once, so a makeup layer set on the model later is not seen through this
        // layer's m_layerMakeup.
        m_layerBackground = std::make_shared<LayerBackGround>();
        screens::addBackground(*this, m_layerBackground);
        m_layerModel = m_layerBackground->m_layerModel;
        m_layerMakeup = m_layerModel->m_layerMakeup;
        // A hook that returns null adds nothing. The hooks are plain members called from the
        // constructor, so they are filled in within this class; versions in a derived class would
        // not be reached.
        if ((m_layerBench = initBench())) addResponder(m_layerBench, 1002, 30);
        if ((m_layerSidebar = initSidebar())) addResponder(m_layerSidebar, 1001, 40);
        if ((m_layerMenu = initMenu())) addResponder(m_layerMenu, 1003, 20);
        m_emitter = initEmitter();
        screens::takeInput(*this);
    }

    // A new activity fills these in.
    std::shared_ptr<Layer> initMenu() { return nullptr; }
    std::shared_ptr<Layer> initBench() { return nullptr; }
    std::shared_ptr<Layer> initSidebar() { return nullptr; }
    std::shared_ptr<Node> initEmitter() { return nullptr; }
    void reset() {}
    void toggleBench(bool) {}
    void toggleSidebar(bool, bool) {}
    void configTools() {}
    void reloadSidebar(const std::string& /*imgFormat*/, int /*startNum*/, int /*endNum*/,
                       const std::function<void(Layer&)>& /*clickCallback*/, const Attributes& /*attrs*/,
                       bool /*needResetButton*/) {}

    void onEnter() override {
        // An image that gives no sprite is left out, so m_brushes can be shorter than three and an
        // index does not always mean the same size.
        for (const char* image : {"dot-large.png", "dot-medium.png", "dot-small.png"})
            if (auto brush = Sprite::create(image)) m_brushes.push_back(std::move(brush));
    }

    // onEnter() appends, so without this a second entry would double the brushes.
    void onExit() override { m_brushes.clear(); }

private:
    std::shared_ptr<LayerBackGround> m_layerBackground;
    std::shared_ptr<LayerModel> m_layerModel;
    std::shared_ptr<Layer> m_layerMakeup;
    std::shared_ptr<Layer> m_layerMenu;
    std::shared_ptr<Layer> m_layerBench;
    std::shared_ptr<Layer> m_layerSidebar;
    std::shared_ptr<Node> m_emitter;
    std::vector<std::shared_ptr<Sprite>> m_brushes;
};

/// Three plain layers, one in another, with nothing in them.
struct Empty : Layer {
    Empty() {
        auto background = Layer::create();
        background->addChild(Layer::create());
        addChild(background);
    }
};

}  // namespace

XXXScene::XXXScene(const SceneData& data) : Scene(data) {
    cclog("===========XXXScene:create--->");
    initDatas();
    addChild(std::make_shared<LayerMain>());
}

EmptyScene::EmptyScene(const SceneData& data) : Scene(data) {
    cclog("===========EmptyScene:create--->");
    initDatas();
    addChild(std::make_shared<Empty>());
}

void EmptyScene::initDatas() {
    getGlobalInstance().initGame();
}

}  // namespace extras::skeletons
