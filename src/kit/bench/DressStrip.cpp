/*
 * Lays the icons out from left to right, each with a particle glow behind it, and ends the row
 * with a button. Both kinds go through addItem, which wraps the tap handlers to dim an item while
 * it is held. onClick is read at the time of the tap, so it may be set after construction.
 */
#include "kit/bench/DressStrip.h"

#include "engine/particles/ParticleSystem.h"
#include "kit/bench/TapWatcher.h"

namespace kit {

DressStrip::DressStrip(Size size, const DressBenchRows& rows) {
    const Vec2 first = G::iOSValue<Vec2>({0, 30}, {9, 70}, {12, 70});
    const float cell = G::iOSValue2(110, 130);
    const float pitch = cell + G::iOSValue(-20, 0, 7);

    setContentSize(size);
    paginated = false;
    setupScroll();
    // One pitch for each row and one for the button: ten rows at a pitch of 90 make 990.
    container->setContentSize({static_cast<float>(rows.size() + 1) * pitch, size.height});

    Vec2 centre = first + cell / 2;
    int tag = 0;
    for (const DressBenchRow& row : rows) {
        const auto icon = SpriteLayer::create(row.benchInfo.image);
        icon->setScale(tabletArtScale());
        addItem(icon, ++tag, centre);

        const auto glow = engine::ParticleSystem::create("particles/bench/bench_rotate.plist");
        glow->setScale(G::iOSValue2(0.15F, 0.2F));
        glow->setPosition(centre + Vec2(0, 10));
        container->addChild(glow, 0);
        centre.x += pitch;
    }

    const auto next = ButtonLayer::create(G::menu().common.nextScene.image);
    next->minClickInterval = 2;
    // Lines the button's left edge up with a cell's: 150 wide against a cell of 110 shifts its
    // centre by 20.
    addItem(next, ++tag, centre + Vec2((next->getContentSize().width - cell) / 2, 0));
}

void DressStrip::addItem(const std::shared_ptr<Layer>& item, int tag, Vec2 position) {
    item->setPosition(position);
    container->addChild(item, 1, tag);
    container->addToTouchResponders(item);

    watchForTaps(*item, direction, [this](Layer& tapped, Vec2) { notify(onClick, tapped); });
    // Wraps the handler that watchForTaps has just set, so that call must come first.
    item->touchBeganHandler = [began = item->touchBeganHandler](Layer& sender, Vec2 point) {
        Utils::sharedUtils().setColorDim(sender, true);
        return began(sender, point);
    };
    item->touchEndedHandler = [ended = item->touchEndedHandler](Layer& sender, Vec2 point) {
        Utils::sharedUtils().setColorDim(sender, false);
        ended(sender, point);
    };
}

}  // namespace kit
