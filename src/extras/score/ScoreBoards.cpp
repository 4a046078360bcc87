/*
 * Builds two layers out of numbered pictures and plays their timed entrances. The constructors lay
 * out the slots under consecutive tags, and the animations find a slot by adding its index to the
 * first slot's tag, so the two must change together. A caller puts a layer over its parent first
 * and then hands in the score, which sets the level flags and starts the animation. The strips of
 * a run share one set of star places, while the board works out its slots from its background
 * picture.
 */
#include "extras/score/ScoreBoards.h"

#include "base/config/SoundEffects.h"

namespace extras::score {
using namespace base;
namespace {

// 1 is the board, 2 to 5 are the level icons, 6 is an empty slot, and 7 and 8 are the two buttons.
// The spa's stars use 2 as well.
std::string scoreImage(int number) {
    return numbered("images/score/%d.png", number);
}

/// Ready when the module loads, from the canvas as it was then.
struct StarPlaces {
    Vec2 bigStar;
    std::array<Vec2, 3> slots;

    // On a canvas of 1000 by 700 the big star stands at (500, 600) and the slots at (400, 140),
    // (500, 190) and (600, 140).
    StarPlaces() {
        const Size canvas = G::canvasSize();
        const float middle = canvas.width / 2;
        bigStar = {middle, 6 * canvas.height / 7};
        slots = {Vec2(middle - 100, canvas.height / 5), Vec2(middle, canvas.height / 5 + 50),
                 Vec2(middle + 100, canvas.height / 5)};
    }
};

const StarPlaces& starPlaces() {
    return perRun<StarPlaces>();
}

// Flag i is set when the score reaches i + 1: a score of 2 over four flags gives 1, 1, 0, 0.
// Scores outside the range clear or set them all.
template <size_t N>
void setFlags(std::array<int, N>& flags, int score) {
    for (size_t i = 0; i < N; ++i) flags[i] = static_cast<int>(i) + 1 <= score ? 1 : 0;
}

Action easeOut(Action action) {
    return actions::eased(ease::exponentialOut, std::move(action));
}

// Hidden at first; moveIn shows the buttons once the icons have landed.
std::shared_ptr<ButtonLayer> scoreButton(int image) {
    auto button = ButtonLayer::create(scoreImage(image));
    button->minClickInterval = 1;
    button->touchSound = config_sound_effects().common_bottom_icon_click;
    button->setVisible(false);
    return button;
}

}  // namespace

SpaScore::SpaScore() {
    setContentSize(G::canvasSize());
    setPosition(G::canvasOrigin());
    auto bigStar = SpriteLayer::create(scoreImage(2));
    bigStar->setPosition(starPlaces().bigStar);
    addChild(bigStar, 1, kBigStar);
    for (int i = 0; i < 3; ++i) {
        auto slot = SpriteLayer::create(scoreImage(6));
        slot->setPosition(starPlaces().slots[i]);
        slot->setVisible(false);
        addChild(slot, 2, kFirstSlot + i);
    }
}

// A strip already built keeps its big star and slots where they were, but its next flying stars
// use the new places. Call this before making the strip.
void SpaScore::placeStars() {
    perRun<StarPlaces>() = StarPlaces();
}

std::shared_ptr<SpaScore> SpaScore::showScoreLayer(Node& parent) {
    auto strip = createScoreLayer();
    parent.addChild(strip, 101, kShown);
    return strip;
}

void SpaScore::selectShowIcon(int stars) {
    setFlags(levelFlags, stars);
}

// More than 3 stars would index past the end of the slots' places.
void SpaScore::FadeAndScaleIn(int stars) {
    selectShowIcon(stars);
    for (int i = 0; i < 3; ++i) {
        auto slot = getChildByTag(kFirstSlot + i);
        slot->setVisible(true);
        // The slots start to fade out at 0.1 * stars + 1.2 seconds, 0.2 after the last star has
        // set off: with 3 stars, at 1.5 against 1.3.
        slot->runAction(actions::sequence(
            {actions::fadeIn(0.1), actions::delay(0.1 * stars + 1.2 - 0.1), actions::fadeOut(0.1)}));
    }
    for (int i = 1; i <= stars; ++i) {
        auto star = SpriteLayer::create(scoreImage(2));
        star->setPosition(starPlaces().slots[i - 1]);
        star->setScale(0);
        addChild(star, 3, kFirstStar + i - 1);
        // The spawn lasts as long as its longer part, the fade of 1 second. Star 3 thus waits 0.3,
        // sets off at 1.3, arrives at 2.3 and is removed at 2.4, which frees its tag for another
        // run.
        star->runAction(actions::sequence({
            actions::delay(0.1 * i),
            actions::spawn({actions::scaleTo(0.1, 1.0F), actions::fadeIn(1.0)}),
            easeOut(actions::moveTo(1.0, starPlaces().bigStar)),
            actions::fadeOut(0.1),
            actions::removeSelf(),
        }));
    }
}

Score::Score() {
    setContentSize(G::canvasSize());
    m_background = SpriteLayer::create(scoreImage(1));
    m_background->setPosition(getContentSize().centre());
    addChild(m_background, 1, kBackground);
    const Size board = m_background->getContentSize();
    for (int i = 1; i <= 4; ++i) {
        auto slot = SpriteLayer::create(scoreImage(6));
        // The four centres divide the width into fifths: 100, 200, 300 and 400 on a board 500
        // wide.
        slot->setPosition({static_cast<float>(i) * board.width / 5, board.height / 2});
        m_background->addChild(slot, 1, kFirstSlot + i - 1);
    }
    m_makeupButton = scoreButton(7);
    m_mapButton = scoreButton(8);
    const float y = board.height / 3 - m_makeupButton->getContentSize().height / 2;
    m_makeupButton->setPosition({board.width / 3, y});
    m_mapButton->setPosition({2 * board.width / 3, y});
    m_background->addChild(m_makeupButton, 5, kMakeupButton);
    m_background->addChild(m_mapButton, 5, kMapButton);
}

std::shared_ptr<Score> Score::showScoreBoard(Layer& parent, Action makeupCallBack, Action mapCallBack) {
    auto board = createScoreBoard();
    const Vec2 origin = G::canvasOrigin();
    const Size canvas = G::canvasSize();
    // Starts one canvas width to the right. The layer is as large as the canvas, so the move below
    // ends at the canvas origin.
    board->setPosition(origin + Vec2(canvas.width, 0));
    parent.addChild(board, 100, kShown);
    parent.addToTouchResponders(board);
    parent.addToTouchResponders(board->m_makeupButton);
    parent.addToTouchResponders(board->m_mapButton);
    // The buttons are registered with the parent beside the board, not through it, so their
    // priorities must stay distinct from the board's for them to get their touches.
    board->setTouchPriority(1'000'000);
    board->m_makeupButton->setTouchPriority(1'000'001);
    board->m_mapButton->setTouchPriority(1'000'002);
    board->m_makeupButton->clickHandler = std::move(makeupCallBack);
    board->m_mapButton->clickHandler = std::move(mapCallBack);
    const Size size = board->getContentSize();
    board->runAction(actions::moveTo(
        0.5, origin + Vec2(canvas.width / 2 - size.width / 2, canvas.height / 2 - size.height / 2)));
    return board;
}

void Score::setScore(int level) {
    setFlags(levelFlags, level);
}

// The level may not exceed 4: a fifth icon would look for its slot under tag 6, which belongs to
// the first icon.
void Score::moveIn(int level) {
    setScore(level);
    const Size canvas = G::canvasSize();
    for (int i = 1; i <= level; ++i) {
        auto icon = SpriteLayer::create(scoreImage(i + 1));
        const Size size = icon->getContentSize();
        // Icons 1 and 2 come from beyond the left edge and 3 and 4 from the right, each from the
        // side its slot is on.
        const float x = i <= 2 ? -canvas.width / 2 - size.width / 2 : canvas.width + size.width / 2;
        icon->setPosition({x, canvas.height / 2 + size.height});
        icon->setVisible(false);
        m_background->addChild(icon, 3, kFirstIcon + i - 1);
        const Vec2 slot = m_background->getChildByTag(kFirstSlot + i - 1)->getPosition();
        std::weak_ptr<SpriteLayer> weakIcon = icon;
        // Each icon flies for 1 second and swells and settles for 0.5, so the next one appears
        // just as it comes to rest. The board runs the wait, and the weak pointer lets it pass if
        // the icon has gone.
        runAction(actions::after(1.5 * i, [weakIcon, slot] {
            auto landing = weakIcon.lock();
            if (!landing) return;
            landing->setVisible(true);
            landing->runAction(
                actions::sequence({easeOut(actions::moveTo(1.0, slot)), actions::scaleTo(0.25, 1.1F),
                                   actions::scaleTo(0.25, 1.0F)}));
        }));
    }
    std::weak_ptr<ButtonLayer> makeup = m_makeupButton;
    std::weak_ptr<ButtonLayer> map = m_mapButton;
    // The buttons appear when the last icon reaches its slot: at level 3 it starts at 4.5 seconds
    // and arrives at 5.5. At level 0 they come after 1 second.
    runAction(actions::after(1.5 * level + 1.0, [makeup, map] {
        for (const auto& weak : {makeup, map}) {
            if (auto button = weak.lock()) {
                button->setVisible(true);
                button->runAction(actions::fadeIn(1.0));
            }
        }
    }));
}

}  // namespace extras::score
