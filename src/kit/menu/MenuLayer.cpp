// The menu's buttons and how they slide.

#include "kit/menu/MenuLayer.h"

#include <algorithm>

#include "kit/promotion/MoreGamesUI.h"

namespace kit {
namespace {

// With a tag of its own, a slide can be stopped without ending the button's other actions.
constexpr int kSlideTag = 1;

// addMetaButton takes only these types and addSliding refuses them, so a spec handed to the wrong
// one adds no button.
bool isMeta(MenuLayer::Type type) {
    return type == MenuLayer::typeMenu || type == MenuLayer::typeForward || type == MenuLayer::typeBackward;
}

/// The more-games button stays in sight while the menu is closed.
void setConcealed(Node& button, bool concealed) {
    // Opacity is used, not visibility, because visibleSlidingButtons leaves out invisible buttons
    // and the next expandMenu would then pass this one over.
    if (button.getTag() != MenuLayer::typeMorePage) button.setOpacity(concealed ? 0 : 255);
}

/// Ends any slide that the button is in the middle of, or that one's arrival would undo this one's.
void slide(Node& button, Vec2 to, double seconds, const engine::Ease& pace,
           const std::function<void()>& onArrival) {
    button.stopActionByTag(kSlideTag);
    if (seconds > 0) {
        button.runAction(
            actions::sequence({actions::eased(pace, actions::moveTo(seconds, to)), actions::call(onArrival)}),
            kSlideTag);
    } else {
        // Without a duration the arrival runs before slide returns, so the caller finds the button
        // in its final state.
        button.setPosition(to);
        onArrival();
    }
}

}  // namespace

std::shared_ptr<ButtonLayer> MenuLayer::addButton(const ButtonSpec& spec, float scale) {
    std::shared_ptr<ButtonLayer> button;
    if (spec.type_ == typeMorePage) {
        // This button comes ready-made: the spec's sprites and click sound are not used, and no
        // tap handler that leads to handle is set here.
        button = MoreGamesUI::createButton(G::moreGamesData());
    } else {
        button = ButtonLayer::create(spec.normalSprite, spec.selectedSprite);
        button->touchSound = spec.clickSound.value_or(style.defaultClickSound);
        // The type and the flag are copied, since the spec may be gone by the time of a tap. The
        // handler runs before the menu closes.
        button->tapHandler = [this, type = spec.type_, closes = spec.closeMenuAfterClick](Layer&) {
            handle(type);
            if (closes) closeMenu(true);
        };
    }
    // onSound changes the picture only on a press, so a menu built while the sound is muted has to
    // start with the other one.
    if (spec.type_ == typeSound && G::isSoundMute()) button->setState(ButtonLayer::kSelected);
    if (!spec.closeMenuAfterClick) button->minClickInterval = defaultClickInterval;

    // The offset is measured down from the top while y grows upwards. In a menu 960 high, an
    // offset of 100 and a button 80 high give 100 + 40 = 140, so y is 820. Every button starts
    // here, under the toggle.
    const Vec2 fromCorner = style.topLeftOffset + button->getContentSize().centre();
    button->setPosition({fromCorner.x, getContentSize().height - fromCorner.y});
    button->setScale(scale);
    button->setTag(spec.type_);
    addResponder(button, 1, 1);
    // A button that is not fixed stays deaf until expandMenu has brought it to its slot.
    button->isTouchEnabled = spec.isFixed;
    return button;
}

void MenuLayer::addMetaButton(ButtonSpec spec, float scale) {
    if (!isMeta(spec.type_)) return;
    // Corner buttons do not slide, so nothing would switch their touches on later.
    spec.isFixed = true;
    const auto button = addButton(spec, scale);
    if (spec.type_ == typeMenu) {
        // Slightly longer than the slide, 0.6 seconds by default, so that a second press does not
        // fall into the middle of it. It is read here, so a later change of menuExpandSpeed does
        // not reach it.
        button->minClickInterval = menuExpandSpeed + 0.1;
        return;
    }
    const Size size = button->getContentSize();
    // The backward button moves left by its own width and the padding: a width of 100 with a
    // padding of -28 gives 72.
    const float besideForward = spec.type_ == typeBackward ? size.width + hButtonPadding : 0;
    button->setPosition(getContentSize().extent() - style.topRightOffset - size.centre() -
                        Vec2(besideForward, 0));
}

void MenuLayer::addSliding(Line& line, const ButtonSpec& spec, float scale) {
    if (isMeta(spec.type_)) return;
    const auto button = addButton(spec, scale);
    // The more-games picture need not be the size of the others.
    const Node& measure =
        spec.type_ == typeMorePage && !line.buttons.empty() ? *line.buttons.back().button : *button;
    // The direction zeroes one axis. In the column, a height of 100 with a padding of -40 gives a
    // slot of (0, -60), so the third button opens 180 below the toggle.
    const Vec2 slot =
        line.direction * (measure.getContentSize().extent() + Vec2(hButtonPadding, vButtonPadding));
    const int number = static_cast<int>(line.buttons.size()) + 1;
    const Vec2 expandPosition = button->getPosition() + slot * static_cast<float>(number);

    // While closed, a fixed button counts only the fixed ones before it. The fifth button of a
    // line, if it is the first fixed one, rests in slot 1 and opens to slot 5.
    if (spec.isFixed) {
        const auto fixedBefore = std::ranges::count(line.buttons, true, &SlidingButton::isFixed);
        button->setPosition(button->getPosition() + slot * static_cast<float>(fixedBefore + 1));
    } else {
        // Each button lies behind the one before it in its line.
        button->setZOrder(-number);
    }
    setConcealed(*button, true);
    // The position at this moment is the closed one, so it must be settled before this line.
    line.buttons.push_back({button, button->getPosition(), expandPosition, spec.isFixed});
}

std::vector<MenuLayer::SlidingButton> MenuLayer::visibleSlidingButtons() const {
    std::vector<SlidingButton> all = m_row.buttons;
    all.insert(all.end(), m_column.buttons.begin(), m_column.buttons.end());
    std::erase_if(all, [](const SlidingButton& entry) { return !entry.button->isVisible(); });
    return all;
}

void MenuLayer::expandMenu(bool animated) {
    for (const SlidingButton& entry : visibleSlidingButtons()) {
        ButtonLayer& button = *entry.button;
        setConcealed(button, false);
        // Touches come on only at arrival. If the menu closes on the way, slide drops this arrival
        // with the move.
        slide(button, entry.expandPosition, animated ? menuExpandSpeed : 0, ease::backOut,
              [&button] { button.isTouchEnabled = true; });
    }
    if (const auto toggle = getButton(typeMenu)) toggle->setState(ButtonLayer::kSelected);
    isExpanded = true;
}

void MenuLayer::closeMenu(bool animated) {
    // Clearing the flag first makes a repeated call harmless, as when a handler has closed the
    // menu and the tap handler then closes it again.
    if (!std::exchange(isExpanded, false)) return;
    for (const SlidingButton& entry : visibleSlidingButtons()) {
        ButtonLayer& button = *entry.button;
        button.isTouchEnabled = entry.isFixed;
        slide(button, entry.closePosition, animated ? menuExpandSpeed : 0, ease::backIn,
              [&button, isFixed = entry.isFixed] {
                  setConcealed(button, true);
                  // A click interval that ran out on the way has switched it on again.
                  if (!isFixed) button.isTouchEnabled = false;
              });
    }

    const auto finish = [this] {
        if (const auto toggle = getButton(typeMenu)) toggle->setState(ButtonLayer::kNormal);
        isActing = false;
    };
    if (!animated) return finish();
    // Until finish runs, after the same time as the slides take, onMenu ignores the toggle.
    isActing = true;
    runAction(actions::after(menuExpandSpeed, finish));
}

}  // namespace kit
