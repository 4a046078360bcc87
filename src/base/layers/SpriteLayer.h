#pragma once

#include "base/layers/Layer.h"

namespace base {

/// A sprite, or the path of its image. It holds no sprite when that cannot be loaded.
struct SpriteSource {
    SpriteSource() = default;
    SpriteSource(std::shared_ptr<Sprite> made) : sprite(std::move(made)) {}
    SpriteSource(const std::string& path) : sprite(path.empty() ? nullptr : Sprite::create(path)) {}
    SpriteSource(const char* path) : SpriteSource(std::string(path)) {}

    std::shared_ptr<Sprite> sprite;
};

/// A picture that can be touched and dragged. Unlike a plain layer it is placed by its centre.
class SpriteLayer : public Layer {
public:
    static constexpr int kSpriteTag = 10'086;

    /// A debug aid: called after each change of picture, for the layers made while it is set.
    static std::function<void(SpriteLayer&)>& defaultSpriteObserver();

    SpriteLayer();
    static std::shared_ptr<SpriteLayer> create(const SpriteSource& sprite = {});
    static std::shared_ptr<SpriteLayer> create(Size size);

    /// The first picture sizes the layer; a later one is centred where that was.
    void setSprite(const SpriteSource& source);
    std::shared_ptr<Sprite> getSprite() const { return getChildByTag<Sprite>(kSpriteTag); }

    bool onTouchBegan(Vec2 point) override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;

    bool autosize = true;

    /// It follows the finger.
    bool moveOnTouch = false;
    /// It first jumps, so that the point this far from its centre lies under the finger.
    bool moveOnTouchAutoCenter = false;
    Vec2 moveOnTouchCenterOffset{0};
    /// Chooses that offset anew for each touch.
    std::function<Vec2(SpriteLayer& sender, Vec2 point)> moveOnTouchPointAdaptor;
    /// In the world: what its unscaled box must stay within.
    std::optional<Rect> moveBounds;
    /// It glides back when it is let go.
    bool restoreOnTouchEnded = false;
    /// It moves by the finger's steps instead, and drops any that would take it too far off the screen.
    bool inside = false;

private:
    Vec2 positionUnder(Vec2 point) const;
    Vec2 keptInBounds(Vec2 position) const;
    void step(Vec2 by);

    std::function<void(SpriteLayer&)> m_spriteObserver = defaultSpriteObserver();
    Vec2 m_originalPosition{0};
    Vec2 m_touchOffset{0};
    Vec2 m_previousTouch{0};
};

}  // namespace base
