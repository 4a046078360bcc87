// Which tool of which page does what.

#include "catalogue/MakeupBench.h"
#include "kit/bench/ToolBehaviours.h"
#include "screens/makeup/LayerMain.h"

namespace screens::makeup {
using Tag = MakeupTag;

namespace {

/// By page: the slot after which its row of colour brushes starts, the cotton pad and its box coming first.
constexpr std::array beganTable{1, 1, 2, 1, 2, 1, 1, 1, 1, 1};

}  // namespace

// Pages 1 and 10 swap whole parts, while the pages between them paint.
void LayerMain::configTools() {
    const MakeupBench& bench = makeup_bench();
    const auto& parts = images().makeup.dress_up_layer;
    const auto replacing = [&](int page, int slot, int layerTag, const BenchItemRecord& box,
                               const Records& list) {
        // The list's size is the last icon number, so twelve records give icons 1 to 12. A pick
        // puts its number into the first record's pattern, which therefore has to fit every item
        // of the list.
        configSidebarForImageReplacing(
            tool(page, slot), layerTag,
            {.iconImgFormat = box.iconFormat, .iconEndNum = list.size(), .bigImgFormat = list[1].format},
            true);
    };
    replacing(1, 1, Tag::Hair, bench._1_0_a, parts.hair);
    replacing(1, 2, Tag::Pupil, bench._1_1_a, parts.pupil);
    configPaintPages();
    replacing(10, 1, Tag::Earrings, bench._10_0_a, parts.earring);
    replacing(10, 2, Tag::Headwear, bench._10_1_a, parts.headwear);

    configToolSounds();
    configCloseSidebarTools();
}

// Pages 7 and 8 have no row here: each lipstick has a single picture and no colours to choose
// from, so configPaintPages sets them up one by one.
std::vector<LayerMain::BrushRow> LayerMain::makeupToolTable() {
    using enum BottleStyle;
    const MakeupBench& bench = makeup_bench();
    const auto& paints = images().makeup.smear_layer;
    return {
        {2, Tag::Eyebrow, None, paints.eyebrow, {bench._2_1_a.iconFormat}},
        {3, Tag::Eyeline, One, paints.eyeliner, {bench._3_1_a.iconFormat}},
        {4, Tag::Eyeshadow, OnByOne, paints.eyeshadow, {bench._4_2_a.iconFormat}, 2},
        {5, Tag::Eyelash, One, paints.eyelash, {bench._5_2_a.iconFormat}},
        {6, Tag::Blusher, None, paints.blusher, {bench._6_0_a.iconFormat}},
        {9,
         Tag::eye_decoration,
         None,
         paints.eye_decoration,
         {bench._9_0_a.iconFormat, bench._9_1_a.iconFormat, bench._9_2_a.iconFormat,
          bench._9_3_a.iconFormat}},
    };
}

// Each brush's table comes from its own family, and its icons from the row's patterns in turn.
void LayerMain::configPaintPages() {
    for (const BrushRow& row : makeupToolTable()) {
        std::vector<BrushTable> tables;
        for (const Records& family : row.families) {
            // The number of tables made so far picks the pattern. On page 9 the first four brushes
            // take patterns 0 to 3 in turn; on a page with a single pattern the remainder is
            // always 0.
            tables.push_back({.imgFormat = family[1].format,
                              .defaultScratchImage = family[1].image,
                              .iconFormat = row.iconFormats[tables.size() % row.iconFormats.size()],
                              .numColours = family.size()});
        }
        // Page 3 starts from 2 + 1 = 3, so its first brush is at slot 4, with slot 3 left for the
        // bottle. Page 4 starts from 1 + 1 = 2 but steps by 2, which also gives slot 4, with its
        // box at slot 3.
        autoConfigNormalBrush(tables, row.layerTag, row.page,
                              beganTable.at(static_cast<size_t>(row.page - 1)) + 1, row.families.size(),
                              row.configStepLen, row.style);
    }

    const auto& paints = images().makeup.smear_layer;
    // This pad paints her own brows back instead of wiping the layer, or she would be left with
    // none.
    autoConfigCleaner(2, Tag::Eyebrow, false, m_layerModel.ownBrows().image);
    autoConfigCleaner(3, Tag::Eyeline, true);

    config_tools::bounceAnotherTool(tool(4, 5), tool(4, 6));
    autoConfigStarBrush(tool(4, 6), Tag::EyeshadowHL, paints.eyeshadow_star.image);
    // Both calls set up the same pad, first for the colour and then for the glitter above it.
    autoConfigCleaner(4, Tag::Eyeshadow, true);
    autoConfigStarryCleaner(4, Tag::EyeshadowHL, paints.eyeshadow_star.image);

    autoConfigCleaner(5, Tag::Eyelash, true);

    autoConfigStarBrush(tool(6, 7), Tag::BlusherHL, paints.blusher_star.image);
    autoConfigCleaner(6, Tag::Blusher, true);
    autoConfigStarryCleaner(6, Tag::BlusherHL, paints.blusher_star.image);

    // Each lipstick family fills a page of its own, from page 7 on.
    for (int page = 7; const Records& lipsticks : paints.lipstick) {
        // The slots start again at 3 on each page. The gloss has slot 10, so a family can hold at
        // most seven lipsticks, in slots 3 to 9.
        for (int slot = 3; const layoutData& lipstick : lipsticks)
            autoConfigStarBrush(tool(page, slot++), Tag::Lips, lipstick.image);
        autoConfigStarBrush(tool(page, 10), Tag::LipHL, paints.lipstick_star.image);
        autoConfigCleaner(page, Tag::Lips, true);
        // Moves on to the next page after passing the current one, so this has to remain the last
        // use of page in the loop.
        autoConfigStarryCleaner(page++, Tag::LipHL);
    }

    autoConfigCleaner(9, Tag::eye_decoration, true);
}

// Several of these are named after another tool than the one that plays them; each line fits its own tool.
void LayerMain::configToolSounds() {
    const MakeupSounds& voices = sounds().tblMakeup;
    // Slot 3 is the first brush on pages 2 and 6, but on pages 3 to 5 it is the bottle or box
    // before that brush, so the voice comes as the colour holder is touched.
    const std::tuple<int, int, const std::string&> firstTouches[] = {
        {1, 1, voices.hairStyle},      {2, 3, voices.eyeBrow},       {3, 3, voices.eyeShadow},
        {4, 3, voices.eyelineLick},    {5, 3, voices.mascaraCream},  {6, 3, voices.blusher},
        {7, 3, voices.singleLipstick}, {7, 4, voices.multiLipstick}, {8, 2, voices.erring},
        {8, 1, voices.necklace},
    };
    for (const auto& [page, slot, voice] : firstTouches) playOnFirstTouch(tool(page, slot), voice);
}

void LayerMain::configCloseSidebarTools() {
    // Slot 2 is on each of these pages; the others are brushes or lipsticks. A new slot that
    // should close the sidebar has to be added here by hand, since nothing is derived from
    // makeupToolTable.
    const std::map<int, std::vector<int>> slotsByPage{{2, {2, 4}}, {3, {2, 4, 5}}, {4, {2, 4}},
                                                      {5, {2, 4}}, {6, {2, 4, 5}}, {7, {2, 3, 4, 5}}};
    for (const auto& [page, slots] : slotsByPage) {
        // Tied to movement, so merely touching the tool does not close the sidebar through this
        // action.
        for (const int slot : slots)
            tool(page, slot).addTouchMovedAction([this](ToolLayer&, Vec2) { m_layerSidebar.toggle(false); });
    }
}

}  // namespace screens::makeup
