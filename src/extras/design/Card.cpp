/*
 * Builds the greeting card from the run-wide CardState and keeps the two in step as the player
 * picks items, adds decals or resets. create measures the grounding picture, and build lays out
 * the layers, the signature area and the touch handling, then notes the origins. The state must
 * have its records before create is called, because record throws on a category it does not hold.
 */
#include "extras/design/Card.h"

#include "base/Environment.h"
#include "kit/toolbox/Helper.h"

namespace extras::design {
namespace {

struct CardLayer {
    const char* category;
    Card::Tag tag;
    int z;
};

/// In the order of their layout. The title, laid out after the border, lies over it at the same z.
constexpr std::array kLayers{
    CardLayer{"grounding", Card::kGrounding, -1},     CardLayer{"border", Card::kBorder, 60},
    CardLayer{"shading", Card::kShading, 50},         CardLayer{"title", Card::kTitle, 60},
    CardLayer{"decals", Card::kDecalPlaceholder, 90},
};

constexpr Size kSignatureSize{658, 471};

Size sizeOf(const std::string& image) {
    const auto sprite = Sprite::create(image);
    return sprite ? sprite->getContentSize() : Size{};
}

}  // namespace

SignatureMarks& signatureMarks() {
    return perRun<SignatureMarks>();
}

std::shared_ptr<Card> Card::create() {
    auto card = std::make_shared<Card>(sizeOf(cardState().record("grounding").getImage()));
    card->build();
    return card;
}

Card::Card(Size size) : LayerFrame(size) {}

void Card::build() {
    CardState& state = cardState();
    setSprite(state.record("grounding").getImage(1));

    for (const CardLayer& each : kLayers) {
        const DesignRecord& record = state.record(each.category);
        const Vec2 corner = each.tag == kTitle              ? state.titleOrigin
                            : each.tag == kDecalPlaceholder ? state.decalOrigin
                                                            : Vec2(0);
        // A fresh record has show false, so its layer is laid out hidden and waits for chooseItem.
        m_container->layOut({.x = corner.x,
                             .y = corner.y,
                             .z = each.z,
                             .tag = each.tag,
                             .image = record.getImage(),
                             .visible = record.show});
    }
    // Follows the current grounding item, while the sprite above is item 1; isOutside measures
    // against this box.
    setContentSize(sizeOf(state.record("grounding").getImage()));

    const auto signatureArea = SpriteLayer::create(kSignatureSize);
    signatureArea->setScale(0.5F);
    signatureArea->setPosition(G::iOSValue<Vec2>({212, 180}, {240, 280}, {235, 180}));
    // A z of 80 puts the signature over the title and border at 60 and under the decals, which
    // begin at 90.
    m_container->addChild(signatureArea, 80, kSignatureArea);
    if (G::isDesktopPreview()) kit::Helper::addNodeDebugColorLayer(*signatureArea);

    m_shootScale = G::iOSValue(0.95F, 0.85F, 1.0F);
    m_shootOffsetY = G::iOSValue(75.0F, 100.0F, 75.0F);
    setScale(m_shootScale);
    setPosition(G::canvasSize().centre() + Vec2(0, m_shootOffsetY));

    const auto title = layer(kTitle);
    title->moveOnTouch = true;
    addToTouchResponders(title);
    title->setTouchPriority(0);
    // Comes after the layout, since it replaces the corners used there with the positions the
    // layers now have.
    scratchMakeupLayer();
}

void Card::scratchMakeupLayer() {
    CardState& state = cardState();
    state.titleOrigin = layer(kTitle)->getPosition();
    state.decalOrigin = layer(kDecalPlaceholder)->getPosition();
    // Kept from the first card only, so later cards and resets share one home.
    if (!state.titleHome) state.titleHome = state.titleOrigin;
}

bool Card::isOutside(const Node& node) const {
    const Size size = node.getContentSize();
    const Vec2 anchor = node.getAnchorPoint();
    const Vec2 position = node.getPosition();
    const Size card = getContentSize();
    // With the anchor at 0.5, a node 100 wide just touches the left edge at x -50 and is outside
    // at -51; touching an edge still counts as inside.
    return position.x + size.width * (1 - anchor.x) < 0 || position.x - size.width * anchor.x > card.width ||
           position.y + size.height * (1 - anchor.y) < 0 || position.y - size.height * anchor.y > card.height;
}

void Card::chooseItem(const std::string& category, int tag) {
    DesignRecord& record = cardState().record(category);
    if (tag == kTakeOffTag) {
        record.resetIndex();
        record.resetShow();
    } else {
        record.setup(tag);
    }
    // Finds a row for whatever key got past record above, because the records and kLayers name the
    // same five categories.
    const auto& each =
        *std::ranges::find_if(kLayers, [&](const CardLayer& l) { return l.category == category; });
    const auto shown = layer(each.tag);
    shown->setVisible(record.show);
    shown->setSprite(record.getImage());
    // A title dragged wholly off the card comes back to its noted origin, where the new choice can
    // be seen.
    if (each.tag == kTitle && isOutside(*shown)) shown->setPosition(cardState().titleOrigin);
}

void Card::createDacel(int number) {
    CardState& state = cardState();
    engine::Random& random = Director::get().random();
    auto decal = SpriteLayer::create(state.record("decals").getImage(number));
    decal->setPosition(state.decalOrigin + Vec2(static_cast<float>(random.whole(10, 100)),
                                                static_cast<float>(random.whole(10, 100))));
    // The first decal gets z 90 and priority 91, the second 91 and 92, so each new one lies over
    // the older ones.
    m_container->addChild(decal, state.decalOrder++);
    decal->moveOnTouch = true;
    addToTouchResponders(decal);
    decal->setTouchPriority(state.decalOrder);
    state.decals.push_back(decal);

    // A decal dropped wholly off the card is out of sight and out of reach, but stays where it fell.
    decal->touchEndedHandler = [this](Layer& sender, Vec2) {
        if (!isOutside(sender)) return;
        // decalOrder is not lowered here, so it stays above the z order of each decal still
        // listed.
        std::erase_if(cardState().decals, [&](const auto& weak) { return weak.lock().get() == &sender; });
        removeFromTouchResponders(sender);
    };
}

void Card::removeDecal(const std::shared_ptr<SpriteLayer>& decal) {
    CardState& state = cardState();
    // Drops the newest entry whatever is passed, so decal must be the one from the back. A decal
    // that is already gone still shortens the list, which lets the loop in removeDacels end.
    state.decals.pop_back();
    --state.decalOrder;
    if (!decal) return;
    removeFromTouchResponders(*decal);
    decal->removeFromParent();
}

void Card::removeDacels(bool removeAll) {
    CardState& state = cardState();
    while (!state.decals.empty()) {
        removeDecal(state.decals.back().lock());
        if (!removeAll) break;
    }
}

void Card::removeSignature() {
    const auto area = layer(kSignatureArea);
    if (const auto signature = area ? area->getChildByTag(kSignature) : nullptr)
        area->removeChild(*signature);
}

void Card::resetScratchMakeupLayer() {
    for (const CardLayer& each : kLayers) {
        // Decals are nodes of their own, taken off by removeDacels below; the placeholder has
        // nothing to reset.
        if (each.tag == kDecalPlaceholder) continue;
        const auto found = cardState().records.find(each.category);
        const auto shown = layer(each.tag);
        if (found == cardState().records.end() || !shown)
            throw std::runtime_error(fmt::sprintf("ERROR Config Data! tag=%d", static_cast<int>(each.tag)));
        found->second.resetIndex();
        found->second.resetShow();
        shown->setSprite(found->second.getImage());
        shown->setVisible(false);
    }
    removeDacels(true);
    removeSignature();
    CardState& state = cardState();
    state.titleOrigin = state.titleHome.value_or(state.titleOrigin);
    layer(kTitle)->setPosition(state.titleOrigin);
}

}  // namespace extras::design
