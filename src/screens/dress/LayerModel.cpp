/*
 * Dresses a figure from the rows of the bench table, with one sprite per category found by its
 * tag. Construction lays out the fixed parts, adds the sprites still lacking and hangs up idle
 * particle emitters. Later changes come in by row number: putOn and takeOff write the outfit
 * entry, swap the sprite and hide what the category excludes. describeModel must have filled the
 * context before a figure is built, since the constructor takes the bench table from there.
 */
#include "screens/dress/LayerModel.h"

#include "host/paint/CountCenter.h"
#include "kit/toolbox/Helper.h"
#include "screens/activity/Figure.h"

namespace screens::dress {
using Tag = DressupTag;
namespace {

// A null result means that the image did not load; putOn and takeOff test for that before they
// touch the outfit.
std::shared_ptr<Sprite> pictureOf(const DressBenchRow& category, int item) {
    return Sprite::create(category.frontPartTable.displayTable[item].image);
}

}  // namespace

LayerModel::LayerModel() {
    const GameContext& context = getGameContextInstance();
    buildFigure(*this, context.m_fixedPartTable);
    m_benchTable = context.m_benchTable;
    for (const DressBenchRow& category : *m_benchTable) {
        // A category whose tag is already on the figure, from the fixed parts or an earlier row,
        // keeps that sprite, as lookups by tag expect a single one.
        if (!elementOf(category)) addElement(category);
    }

    for (const auto& [tag, file] : {std::pair{clothes, "dressParticle"},
                                    {earring1, "strangle_earring"},
                                    {earring2, "strangle_earring"},
                                    {part, "strangle"}}) {
        const auto emitter = engine::ParticleSystem::create(fmt::format("particles/{}.plist", file));
        emitter->setPosition(G::canvasCenter());
        // Stopped at once, so that nothing sparkles until fire() restarts it. The earrings have an
        // emitter each because both burst at the same moment.
        emitter->stopSystem();
        addChild(emitter, 100, tag);
    }
}

void LayerModel::addElement(const DressBenchRow& category) {
    const DressPartInfo& info = category.frontPartTable;
    const keyTable& entry = *category.entry;
    // Without a sprite here, elementOf() stays null for this row, and putOn, takeOff, sparkle and
    // resetOutfit pass over it.
    if (!pictureOf(category, entry.index)) return cclog("the figure goes without its %s", category.key);
    layOut(from(info.displayTable[entry.index], {.z = info.z, .tag = info.tag, .visible = entry.show}));
}

void LayerModel::onEnter() {
    notify(getGameContextInstance().f_initModelCallBack, *this);
}

void LayerModel::putOn(int rowNumber, int item) {
    const DressBenchRow& category = row(rowNumber);
    const auto element = elementOf(category);
    if (!element) return;
    const auto picture = pictureOf(category, item);
    element->setVisible(picture != nullptr);
    // Leaving before setup() keeps the outfit entry as it was when the picture fails to load.
    if (!picture) return;

    category.entry->setup(item);
    takeOffExcluded(category);
    element->setSprite(picture);
}

// The default item is worn first, so that its picture is the one that must load; a category that is left
// with an item of its own then shows that one instead.
void LayerModel::takeOff(int rowNumber) {
    const DressBenchRow& category = row(rowNumber);
    keyTable& entry = *category.entry;
    const auto element = elementOf(category);
    if (!element) return;
    element->setVisible(false);
    if (!pictureOf(category, entry.indexDefault)) return;

    entry.setup(entry.indexDefault);
    takeOffExcluded(category);
    // With a default of 3 and a resetID of 1, the entry passes through 3 and ends on 1, which is
    // shown. Without a resetID it stays on 3 and the sprite remains hidden.
    if (entry.resetID) {
        entry.setup(*entry.resetID);
        element->setSprite(pictureOf(category, *entry.resetID));
        element->setVisible(true);
    } else {
        entry.hide();
    }
    notify(getGameContextInstance().f_siberbarRestCallBack, *this, category.frontPartTable.tag);
}

// Exclusion runs one way: only the rows in this category's own mutexTable are hidden. Two
// categories that exclude each other must each list the other. The entry is hidden even if the
// figure has no sprite for that tag.
void LayerModel::takeOffExcluded(const DressBenchRow& category) {
    for (const auto& [tag, excludedRow] : category.frontPartTable.mutexTable) {
        row(excludedRow).entry->hide();
        if (const auto excluded = getChildByTag(tag)) excluded->setVisible(false);
    }
}

void LayerModel::resetOutfit() {
    for (const DressBenchRow& category : *m_benchTable) {
        // The entry is reset first because the sprite is then set from its show and index.
        category.entry->resetIndex();
        category.entry->resetShow();
        if (const auto element = elementOf(category)) {
            element->setVisible(category.entry->show);
            element->setSprite(pictureOf(category, category.entry->index));
        }
    }
    notify(getGameContextInstance().f_initModelCallBack, *this);
}

void LayerModel::sparkle(int rowNumber, int item) {
    const DressBenchRow& category = row(rowNumber);
    const int tag = category.frontPartTable.tag;
    const auto element = elementOf(category);
    if (!element || tag == Tag::Hair || tag == Tag::Body) return;

    const Vec2 centre = element->getPosition() + m_particleOffset;
    // Half the sprite's size, so the earrings burst at its left and right edges: 80 wide around x
    // = 300 gives 260 and 340, before the offset.
    const Vec2 half = element->getContentSize().centre();
    if (tag == Tag::Earrings) {
        fire(earring1, centre - Vec2(half.x, 0));
        fire(earring2, centre + Vec2(half.x, 0));
    } else if (tag == Tag::Dress || tag == Tag::Top) {
        fire(clothes, centre);
    } else if (const auto picture = pictureOf(category, item)) {
        host::CountCenter visible;
        visible.initWithSprite(*picture);
        // The drawn part may lie off the middle of its frame, so the burst goes to its own centre,
        // counted from the frame's lower left corner. With a centre of (300, 400), a half of (100,
        // 50) and a drawn centre of (150, 20), it fires at (350, 370).
        fire(part, centre - half + visible.getCenter());
    }
}

void LayerModel::fire(Emitter emitter, Vec2 point) const {
    const auto system = getChildByTag<engine::ParticleSystem>(emitter);
    system->setPosition(point);
    system->resetSystem();
}

std::shared_ptr<LayerModel> newLayerModel() {
    GameContext& context = getGameContextInstance();
    const bool isGirl = context.currentModel == 1;
    auto figure = std::make_shared<LayerModel>();
    figure->setScale((isGirl ? context.m_modelScale : context.m_modelSecScale).value_or(1));
    Helper::setNodeToCenter(*figure, isGirl ? Vec2(context.m_modelOffsetX, context.m_modelOffsetY)
                                            : Vec2(context.m_modelSecOffsetX, context.m_modelSecOffsetY));
    // Read after the placement above, which sets the position.
    figure->m_originx = figure->getPosition().x;
    if (isGirl) notify(context.m_scratchMakeupLayer, context, *figure);
    return figure;
}

void describeModel(int modelID, const std::shared_ptr<modelData>& outfit,
                   const std::shared_ptr<DressBenchRows>& rows) {
    // Each entry points into the outfit and shares its ownership, so it stays valid as long as the
    // row holds it. A row key that the outfit lacks throws here, before the context is changed.
    for (DressBenchRow& row : *rows) row.entry = {outfit, &outfit->at(row.key)};
    GameContext& context = getGameContextInstance();
    context.m_modelID = modelID;
    context.m_modelData = outfit;
    context.m_benchTable = rows;
}

}  // namespace screens::dress
