#pragma once

#include "base/layers/SpriteLayer.h"

namespace base {

/// A picture for each of its states, a sound, and a click that comes in the middle of a squash and stretch.
class ButtonLayer : public SpriteLayer {
public:
    static constexpr const char* kNormal = "normal";
    static constexpr const char* kSelected = "selected";
    static constexpr const char* kDisabled = "disabled";

    /// While one lives, every new button takes its sound as defaultTouchSound.
    class DefaultTouchSound {
    public:
        explicit DefaultTouchSound(std::string sound);
        ~DefaultTouchSound();
        DefaultTouchSound(const DefaultTouchSound&) = delete;
        DefaultTouchSound& operator=(const DefaultTouchSound&) = delete;
    };

    ButtonLayer();
    static std::shared_ptr<ButtonLayer> create(const SpriteSource& normal = {},
                                               const SpriteSource& selected = {},
                                               const SpriteSource& disabled = {});

    /// Any name will do as a state.
    void setStateSprite(const SpriteSource& source, const std::string& state);
    std::shared_ptr<Sprite> getStateSprite(const std::string& state) const;
    /// Shows the state's picture, if it has one, and takes its size. No state stops it being pressed.
    void setState(const std::string& state);

    bool onTouchBegan(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;
    /// Replaceable. Whatever stands in for it must do the click as well.
    virtual void onTouchAnimation();

    std::function<void(ButtonLayer& sender)> clickHandler;
    bool doClickHandlerOnTouchEnded = false;
    /// Seconds after each release in which it takes no touch.
    double minClickInterval = 0;

    /// An empty path is silence; none at all means the default.
    std::optional<std::string> touchSound;
    std::string defaultTouchSound;
    std::string touchEndSound;

    bool enableOnTouchAnimation = true;
    /// It shows "selected" while pressed.
    bool enableAutoState = false;
    bool dimOnPress = true;
    bool touchAnimating = false;

private:
    bool clicksOnPress() const { return clickHandler && !doClickHandlerOnTouchEnded; }

    std::map<std::string, std::shared_ptr<Sprite>> m_states;
};

/// The wobble of a pressed button, from and back to the given scale, with `inTheMiddle` done after 0.15 s.
Action squashAndStretch(Vec2 scale, Action inTheMiddle = {});

}  // namespace base
