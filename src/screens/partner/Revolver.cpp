/*
 * Turns a ring of partners by finger or by itself, and reports the one who is tapped at the front.
 * Each character's angle is the source of its place, size and drawing order; turnBy changes the
 * angles and takePlace applies them. When the finger lifts, startTurn records a turn that tick
 * then plays out frame by frame, with touches off. The end of such a turn shows the front name and
 * plays the voice. Ticks come only between onEnter and onExit.
 */
#include "screens/partner/Revolver.h"

#include <algorithm>
#include <glm/trigonometric.hpp>

namespace screens::partner {
using namespace actions;
namespace {

constexpr float kAngleBetween = 90;
// Must not be less than kCentredAngle: a centring may stop 2 degrees off, and that partner still
// has to be choosable.
constexpr float kMinCharacterChosenAngle = 3;
/// An automatic centring stops this close to the front, and a drag this long hides the name.
constexpr float kCentredAngle = 2;
constexpr float kNameHidingAngle = 15;
constexpr double kAutoCenterAnimationDuration = 0.17;
constexpr double kNameFadeDuration = 0.2;

/// In their order round the ring. A partner's file number is not always his id.
constexpr struct {
    int file;
    int id;
} kRing[] = {{1, 1}, {3, 2}, {4, 4}, {2, 3}};

/// A swipe of half the screen turns the ring by one place.
template <typename Number>
Number swipeToAngle(Number swipe) {
    // On a canvas 640 wide, a swipe of 320 gives 90 degrees and one of 160 gives 45.
    return kAngleBetween * swipe / (G::canvasSize().width / 2);
}

double angleToSwipe(double angle) {
    return G::canvasSize().width / 2 * angle / kAngleBetween;
}

/// How far right of the ring's axis a character at this angle stands.
float angleToMove(float angle) {
    return G::iOSValue2(180, 200) * std::sin(glm::radians(angle));
}

struct ScaleZAndY {
    float scale;
    int z;
    float y;
};

/// From the front to the sides and on to the back, a character grows smaller, goes up the screen and is drawn
/// under more of the others.
ScaleZAndY angleToScaleZAndY(float angle) {
    // The sine is the same for 30 and 150 degrees, so the half of the ring has to be told apart.
    // Depth is 0.25 at 30 and 0.75 at 150, and runs from 0 at the front through 0.5 at the sides
    // to 1 at the back.
    const float sideways = std::abs(std::sin(glm::radians(angle)));
    const bool isInFront = std::min(angle, 360 - angle) <= 90;
    const float depth = isInFront ? sideways / 2 : 1 - sideways / 2;
    return {.scale = std::lerp(G::iOSValue(0.95F, 1.05F, 1.02F), G::iOSValue(0.91F, 1, 0.95F), depth),
            .z = static_cast<int>(std::lerp(100.0F, 10.0F, depth)),
            .y = std::lerp(G::iOSValue(350, 380, 360), G::iOSValue(470, 525, 500), depth)};
}

// Brings any angle into one turn, so -30 becomes 330 and 370 becomes 10. distanceFromFront and
// angleToScaleZAndY count on that range.
float normalizeAngle(float angle) {
    return angle - 360 * std::floor(angle / 360);
}

}  // namespace

// Only the picture is moved; the name plate is its child and goes along.
void CharactersRevolver::Character::takePlace() const {
    const auto [scale, z, y] = angleToScaleZAndY(revolvingAngle);
    picture->setPosition({G::canvasSize().width / 2 + angleToMove(revolvingAngle) + centerOffsetX, y});
    picture->setScale(scale);
    picture->setZOrder(z);
}

CharactersRevolver::CharactersRevolver(OnCharacterClick onCharacterClick)
    : m_onCharacterClick(std::move(onCharacterClick)) {
    touchThroughTransparentStrict = true;
    for (const auto& [file, id] : kRing) {
        // The angle comes from how many are already in the list: 0, 90, 180 and 270. So the
        // character may be added to it only at the end of the pass.
        const Character character{SpriteLayer::create(numbered("characters/model/%d.png", file)),
                                  SpriteLayer::create(numbered("characters/model/%da.png", file)),
                                  kAngleBetween * static_cast<float>(m_characters.size())};
        character.namePlate->setPosition(character.picture->getContentSize().centre() + Vec2(0, 80));
        character.namePlate->setVisible(false);
        character.picture->addChild(character.namePlate, 100, 50);
        addChild(character.picture, 0, id);
        character.takePlace();
        m_characters.push_back(character);
    }
}

void CharactersRevolver::onEnter() {
    cclog("register characters-revolver tick callback");
    m_tick = Director::get().scheduler().scheduleEachFrame([this](engine::Duration) { tick(); });
}

void CharactersRevolver::onExit() {
    cclog("unregister characters-revolver tick callback");
    m_tick.reset();
}

bool CharactersRevolver::onTouchBegan(Vec2 point) {
    m_lastX = convertToNodeSpace(point).x;
    m_angleTurned = 0;
    return true;
}

void CharactersRevolver::onTouchMoved(Vec2 point) {
    const float x = convertToNodeSpace(point).x;
    // The exchange stores the new x and yields the old one, so each move turns the ring by the
    // step since the last.
    turnBy(swipeToAngle(x - std::exchange(m_lastX, x)));
}

void CharactersRevolver::onTouchEnded(Vec2 point) {
    Character& front = findCenteredCharacter();
    const float distance = front.distanceFromFront();
    // A tap counts only on a solid part of the front picture while the name shows. A drag of 15
    // degrees or more has hidden the name, so letting go after it chooses nobody.
    if (front.nameShown && distance <= kMinCharacterChosenAngle &&
        !Utils::transparentHitTest(*front.picture, front.picture->convertToNodeSpace(point))) {
        choose(front);
    }
    // One right of the front is turned back.
    const double swipe = angleToSwipe(distance);
    // At 40 degrees the ring turns back by 40; at 330 the distance is 30 and it turns on to 360.
    // It runs after a choice too, and its end is what uses up m_noNameVoicePlayed.
    startTurn(front.revolvingAngle < 180 ? -swipe : swipe, kAutoCenterAnimationDuration, false);
}

void CharactersRevolver::choose(Character& character) {
    m_noNameVoicePlayed = true;
    audio().playEffect(config_sound_effects().common_arrow);
    Layer& picture = *character.picture;
    Utils::sharedUtils().setColorDim(picture, true);
    picture.runAction(sequence({scaleBy(0.2, 1.2F), call([this, &picture] {
                                    Utils::sharedUtils().setColorDim(picture, false);
                                    notify(m_onCharacterClick, picture);
                                })}));
}

CharactersRevolver::Character& CharactersRevolver::findCenteredCharacter() {
    return *std::ranges::min_element(m_characters, {}, &Character::distanceFromFront);
}

void CharactersRevolver::turnBy(float angle) {
    // A signed sum, so a drag to the right and back cancels out, but a name once hidden stays
    // hidden until a turn ends.
    m_angleTurned += angle;
    for (Character& character : m_characters) {
        character.revolvingAngle = normalizeAngle(character.revolvingAngle + angle);
        character.takePlace();
        if (std::abs(m_angleTurned) >= kNameHidingAngle) showName(character, false);
    }
}

void CharactersRevolver::revolve360(double duration) {
    startTurn(angleToSwipe(360), duration, true);
}

void CharactersRevolver::startTurn(double swipe, double duration, bool isFullTurn) {
    m_doingAutoCenter = true;
    m_doing360AutoRevolving = isFullTurn;
    m_centerOffset = swipe;
    m_revolveAnimationDuration = duration;
    // Two seconds give 120 frames, which is 3 degrees each for a full turn. The 0.17 of a centring
    // gives 10.2, so up to 11 steps.
    m_framesToGo = static_cast<float>(m_revolveAnimationDuration * 60);
    m_swipePerFrame = m_centerOffset / m_framesToGo;
    isTouchEnabled = false;
}

// Counted in frames rather than seconds, and a centring stops as soon as someone is close enough to the
// front.
void CharactersRevolver::tick() {
    if (!m_doingAutoCenter) return;
    if (m_framesToGo > 0) {
        if (!m_doing360AutoRevolving && findCenteredCharacter().distanceFromFront() <= kCentredAngle) {
            // Ends the turn early; the closing steps below follow on the next tick.
            m_framesToGo = 0;
        } else {
            turnBy(static_cast<float>(swipeToAngle(m_swipePerFrame)));
            --m_framesToGo;
        }
        return;
    }

    // Cleared before showName, whose delayed call reads it to decide whether touches may come
    // back.
    m_doingAutoCenter = false;
    m_framesToGo = 0;
    isTouchEnabled = true;
    Character& front = findCenteredCharacter();
    showName(front, true);
    // Taking the flag also clears it, so a choice silences just one arrival.
    if (std::exchange(m_noNameVoicePlayed, false)) return;
    audio().playEffect(sounds().tblPartner[front.picture->getTag()]);
    cclog("----------Center model tag = %d----------", front.picture->getTag());
}

void CharactersRevolver::showName(Character& character, bool shown) {
    // turnBy calls this for each character at each step past the limit; without this return the
    // fade would start over each time.
    if (std::exchange(character.nameShown, shown) == shown) return;
    character.namePlate->stopAllActions();
    character.namePlate->runAction(shown ? sequence({show(), fadeIn(kNameFadeDuration)})
                                         : sequence({fadeOut(kNameFadeDuration), hide()}));
    // Touches rest while the name fades, then return unless the ring is turning by itself.
    isTouchEnabled = false;
    runAction(after(kNameFadeDuration, [this] { isTouchEnabled = !m_doingAutoCenter; }));
}

}  // namespace screens::partner
