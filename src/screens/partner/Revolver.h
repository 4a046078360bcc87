#pragma once

#include "screens/Screen.h"

namespace screens::partner {

/// The four partners on a ring that is turned by swiping. The one who comes to the front shows his name and
/// speaks, and a tap chooses him. Angles are degrees from the front, growing towards the right.
class CharactersRevolver : public SpriteLayer {
public:
    /// The character's tag is his id.
    using OnCharacterClick = std::function<void(Layer& character)>;

    explicit CharactersRevolver(OnCharacterClick onCharacterClick);

    /// One whole turn, during which it takes no touches.
    void revolve360(double duration);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(Vec2 point) override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;

private:
    struct Character {
        std::shared_ptr<SpriteLayer> picture;
        std::shared_ptr<Node> namePlate;
        float revolvingAngle = 0;
        /// How far it stands right of where its angle puts it.
        float centerOffsetX = 0;
        bool nameShown = false;

        float distanceFromFront() const { return std::min(revolvingAngle, 360 - revolvingAngle); }
        void takePlace() const;
    };

    Character& findCenteredCharacter();
    void turnBy(float angle);
    /// Turns the ring by itself as if the finger swiped that far, in as many frames as the duration holds.
    void startTurn(double swipe, double duration, bool isFullTurn);
    void tick();
    void showName(Character& character, bool shown);
    void choose(Character& character);

    OnCharacterClick m_onCharacterClick;
    std::vector<Character> m_characters;
    float m_lastX = 0;
    /// Since the finger came down.
    float m_angleTurned = 0;

    // A turn that the ring makes by itself.
    bool m_doingAutoCenter = false;
    bool m_doing360AutoRevolving = false;
    /// The whole swipe, and the part of it that each frame makes.
    double m_centerOffset = 0;
    double m_swipePerFrame = 0;
    double m_revolveAnimationDuration = 0;
    float m_framesToGo = 0;
    /// A choice has been made, so the partner who comes to the front says nothing.
    bool m_noNameVoicePlayed = false;

    engine::Timer m_tick;
};

namespace config_charactersrevolver {

inline std::shared_ptr<CharactersRevolver> createCharactersRevolver(
    CharactersRevolver::OnCharacterClick onCharacterClick = {}) {
    return std::make_shared<CharactersRevolver>(std::move(onCharacterClick));
}

}  // namespace config_charactersrevolver
}  // namespace screens::partner
