/*
 * Puts two sprites on the same spot for each page, a plain dot and a mark, and shows the current
 * page by leaving at most one mark visible. The setters move the sprites themselves, and the
 * getters read the first dot back, giving nothing when there are no dots.
 */
#include "kit/bench/LayerIndicator.h"

namespace kit {
namespace {

float& gap() {
    struct SharedGap {
        float disX = 30;
    };
    return perRun<SharedGap>().disX;
}

}  // namespace

void LayerIndicator::Dot::moveTo(Vec2 position) const {
    comm_indicator->setPosition(position);
    curr_indicator->setPosition(position);
}

LayerIndicator::LayerIndicator(int pages, const Placing& placing) {
    // Set before the dots are laid out, since the pitch reads it.
    gap() = placing.disX.value_or(gap());
    setContentSize(placing.size);
    for (int page = 0; page < pages; ++page) {
        const Dot dot{Sprite::create("indicator/p1.png"), Sprite::create("indicator/p2.png")};
        // A sprite that could not be made ends the row, so m_dots can be shorter than the page
        // count.
        if (!dot.comm_indicator || !dot.curr_indicator) break;
        const float pitch = dot.comm_indicator->getContentSize().width + gap();
        // Counts pitches from the middle of the row: three pages give -1, 0 and 1, and four give
        // -1.5, -0.5, 0.5 and 1.5.
        const float fromMiddle = static_cast<float>(2 * page + 1 - pages) / 2;
        dot.moveTo({placing.size.width / 2 + fromMiddle * pitch + placing.x, placing.y});
        addChild(dot.comm_indicator);
        addChild(dot.curr_indicator);
        m_dots.push_back(dot);
    }
    showCurrIndicator(1);
}

void LayerIndicator::showCurrIndicator(int page) {
    // With three dots, page 5 marks the third, and page 0 marks none.
    const int marked = std::min(page, static_cast<int>(m_dots.size()));
    for (int number = 0; const Dot& dot : m_dots) dot.curr_indicator->setVisible(++number == marked);
}

void LayerIndicator::setPosition(Vec2 position) {
    setPositionX(position.x);
    setPositionY(position.y);
}

void LayerIndicator::setPositionX(float x) {
    for (const Dot& dot : m_dots) {
        dot.moveTo({x, dot.comm_indicator->getPosition().y});
        x += gap();
    }
}

void LayerIndicator::setPositionY(float y) {
    for (const Dot& dot : m_dots) dot.moveTo({dot.comm_indicator->getPosition().x, y});
}

std::optional<Vec2> LayerIndicator::getPosition() const {
    return m_dots.empty() ? std::nullopt : std::optional(m_dots.front().comm_indicator->getPosition());
}

std::optional<float> LayerIndicator::getPositionX() const {
    return m_dots.empty() ? std::nullopt : std::optional(getPosition()->x);
}

std::optional<float> LayerIndicator::getPositionY() const {
    return m_dots.empty() ? std::nullopt : std::optional(getPosition()->y);
}

}  // namespace kit
