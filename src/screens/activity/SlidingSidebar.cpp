/*
 * Keeps a panel and a list moving as one. The panel must be laid out before construction, since
 * the list takes its size and place from it; after that toggle moves both and reload refills the
 * list.
 */
#include "screens/activity/SlidingSidebar.h"

namespace screens {

// The size is read from m_panel because the parameter has been moved from by then. This needs
// m_panel declared ahead of m_list.
SlidingSidebar::SlidingSidebar(Layer& root, std::shared_ptr<Layer> panel, Sidebar::Style style, float raise,
                               int zOrder)
    : m_panel(std::move(panel)),
      m_list(config_sidebar::createSidebar(
          {m_panel->getContentSize().width, m_panel->getContentSize().height - 200}, style)) {
    m_list->adapterItemSize = true;
    m_list->setPosition(m_panel->getPosition() + Vec2(0, raise));
    root.addResponder(m_list, zOrder, 40);
}

void SlidingSidebar::toggle(bool on, bool notAnimated) {
    // The test for running actions comes first, so a request made during a slide leaves m_isOpen
    // as it was. m_isOpen starts empty, which equals neither true nor false, so the first call
    // goes through.
    if (m_list->getNumberOfRunningActions() > 0 || std::exchange(m_isOpen, on) == on) return;
    // On a canvas 1000 wide with a panel of 200, open gives 900 and closed 1100. The animated move
    // ends 10 further right, at 910 or 1110.
    const float x = G::canvasSize().width + m_panel->getContentSize().width / (on ? -2.0F : 2.0F);
    for (Node* node : std::array<Node*, 2>{m_panel.get(), m_list.get()}) {
        if (notAnimated) {
            node->setPositionX(x);
        } else {
            node->runAction(actions::moveTo(0.2, {x + 10, node->getPosition().y}));
        }
    }
}

void SlidingSidebar::reload(const Choices& choices) {
    const auto onClick = [report = choices.onClick](Layer& item, Vec2) { report(item.getTag()); };
    m_list->clear();
    // Items are added from the bottom up: for 1 to 3 the order is 3, 2, 1, then the take-off item.
    // With the default range of 1 to 0 the loop adds none.
    for (int number = choices.endNum; number >= choices.startNum; --number)
        m_list->addItem(numbered(choices.iconFormat, number), number, onClick);
    if (choices.resetTag) m_list->addItem(G::noDress(), *choices.resetTag, onClick);
    m_list->scanThroughAnimate(0.1, 0.3);
}

}  // namespace screens
