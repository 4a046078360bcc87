/*
 * Keeps a stack of popups above an optional banner, draws them and turns touches into answers. The
 * last popup in m_popups is the top one and the one that answer() closes. A popup leaves the stack
 * before its onAnswer runs, so an answer can open the next. A press is remembered as a weak
 * pointer to its button from touch to touch.
 */
#include "host/overlay/Overlay.h"

#include <algorithm>

#include "engine/Director.h"

namespace host {
using namespace engine;
namespace {

constexpr Color kBacking{50, 16, 48, 150};
constexpr float kPressedBrightness = 0.8F;
/// A popup opens a little small and grows to its size.
constexpr float kOpeningScale = 0.88F;
constexpr float kGrowthPerSecond = 1.2F;

/// The screen that the player is on; during a transition, the one to come.
std::shared_ptr<Node> screenOnStage() {
    const auto& running = Director::get().getRunningScene();
    if (const auto* transition = dynamic_cast<const Transition*>(running.get()))
        return transition->incoming();
    return running;
}

}  // namespace

void Overlay::open(Popup popup) {
    // Only a dialog is tied to a screen; closeWhatOutlivedItsScreen() compares the two later.
    if (popup.dialog) popup.screen = screenOnStage();
    popup.panel->setPosition(Director::get().getVisibleSize().centre());
    popup.panel->setScale(kOpeningScale);
    const auto isDialog = [](const Popup& other) { return other.dialog.has_value(); };
    // An advert goes beneath the lowest dialog: added to [advert, dialog] it lands at index 1, and
    // the dialog stays on top. Everything else goes to the end.
    const auto place = popup.advert ? std::ranges::find_if(m_popups, isDialog) : m_popups.end();
    m_popups.insert(place, std::move(popup));
}

void Overlay::answer(size_t button) {
    // Taken out first, because pop_back() destroys the popup that holds it.
    const auto onAnswer = std::move(m_popups.back().onAnswer);
    m_popups.pop_back();
    if (onAnswer) onAnswer(button);
}

void Overlay::closeWhatOutlivedItsScreen() {
    const auto screen = screenOnStage();
    // From the top down, as the back key would close them. An answer may well open another dialog.
    std::vector<Popup> closing;
    for (size_t at = m_popups.size(); at-- > 0;) {
        // A screen that has been destroyed locks to null, which differs from the screen now on
        // stage, so its dialog closes too.
        if (!m_popups[at].dialog || m_popups[at].screen.lock() == screen) continue;
        closing.push_back(std::move(m_popups[at]));
        m_popups.erase(m_popups.begin() + static_cast<std::ptrdiff_t>(at));
    }
    // The answers wait until the loop over m_popups is done, as they can change it.
    for (const Popup& popup : closing) {
        if (popup.onAnswer) popup.onAnswer(popup.buttons.size() - 1);
    }
}

std::shared_ptr<Node> Overlay::buttonAt(Vec2 point) const {
    const auto isHit = [&](const std::shared_ptr<Node>& button) {
        return button->getWorldBox().contains(point);
    };
    // An open popup shields the banner from touches.
    if (!top()) return m_banner && isHit(m_banner->picture) ? m_banner->picture : nullptr;
    const auto hit = std::ranges::find_if(top()->buttons, isHit);
    return hit == top()->buttons.end() ? nullptr : *hit;
}

void Overlay::touch(TouchPhase phase, Vec2 point) {
    // A button destroyed in mid-press expires by itself, and a new press can then begin.
    if (phase == TouchPhase::Began && m_pressed.expired()) m_pressed = buttonAt(point);
    const auto pressed = m_pressed.lock();
    if (!pressed) return;

    // False as well once another popup has opened above the button, so its release answers
    // nothing.
    const bool isOnIt = buttonAt(point) == pressed;
    const bool isDown = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    // Sliding off the button brightens it again, and sliding back darkens it.
    pressed->setBrightness(isOnIt && isDown ? kPressedBrightness : 1);
    if (isDown) return;

    m_pressed.reset();
    if (phase == TouchPhase::Cancelled || !isOnIt) return;
    if (top()) {
        // buttonAt() has just found this button in the top popup, so the search cannot miss.
        answer(static_cast<size_t>(std::ranges::find(top()->buttons, pressed) - top()->buttons.begin()));
    } else {
        // With no popup open, only the banner's picture can have been pressed.
        m_banner->onTap();
    }
}

void Overlay::step(Duration time) {
    for (const Popup& popup : m_popups) {
        // From 0.88 at 1.2 per second, full size is reached after 0.1 seconds.
        const float grown =
            popup.panel->getScale().x + kGrowthPerSecond * static_cast<float>(toSeconds(time));
        popup.panel->setScale(std::min(grown, 1.0F));
    }
}

void Overlay::draw(Renderer& renderer) const {
    if (m_banner) m_banner->picture->visit(renderer);
    const Rect screen = Rect::of(Director::get().getVisibleSize());
    for (const Popup& popup : m_popups) {
        // Each popup gets its own backing, so the ones beneath are darkened along with the game.
        renderer.draw(renderer.white(), makeQuad(Transform(1), screen, toTint(kBacking)));
        popup.panel->visit(renderer);
    }
}

}  // namespace host
