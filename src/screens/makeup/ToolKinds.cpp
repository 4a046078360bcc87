// The kinds of make-up tools, and how they work with the sidebar.

#include "kit/bench/ToolBehaviours.h"
#include "kit/toolbox/Helper.h"
#include "screens/makeup/LayerMain.h"

namespace screens::makeup {
using namespace config_tools;
namespace {

/// The cotton pad and its box come first on a page.
constexpr int kPadSlot = 1;

/// Every third pick of the run is praised.
void countPick() {
    struct Picks {
        int itemcount = 0;
    };
    // The count goes up before the test, so picks 3, 6 and 9 play a sound while picks 1 and 2 pass
    // in silence.
    if (++perRun<Picks>().itemcount % 3 == 0) playSoundInArray(sounds().tblMakeup.randSounds);
}

ScratchOptions replacingWhatIsThere() {
    return {.scratchOpacity = 1, .eraseOnScratch = true};
}

// Adds a callback that does nothing but log the share it is given, so no game state hangs on how
// much has been painted.
ScratchOptions painting() {
    ScratchOptions options = replacingWhatIsThere();
    options.percentageCallback = [](double bare) { cclog("%.2f transparent of scratch layer", bare); };
    return options;
}

}  // namespace

// Opens the sidebar on each call, but answers true only when the holder differs from the one
// remembered in m_workingBenchTool. Callers reload the choices on true alone, so a second touch on
// the same holder leaves its list as it stands. Closing the bar with closeSidebarOnTouch does not
// forget the holder, so the same goes for a bar that is opened again.
bool LayerMain::openSidebarFor(const ToolLayer& holder) {
    m_layerSidebar.toggle(true);
    return std::exchange(m_workingBenchTool, &holder) != &holder;
}

void LayerMain::closeSidebarOnTouch(ToolLayer& touched) {
    touched.addTouchBeganAction([this](ToolLayer&, Vec2) { m_layerSidebar.toggle(false); });
}

void LayerMain::setPaint(int layerTag, ScratchMode mode, const std::string& image, bool needReset) {
    Helper::setScratchImage(m_layerModel.paint(layerTag), mode, image, needReset);
}

void LayerMain::configSidebarForImageReplacing(ToolLayer& holder, int layerTag, const SidebarItems& items,
                                               bool needResetButton) {
    const FacePart part = m_layerModel.part(layerTag);
    // The part and the items are copied into the handler, because it runs after this call has
    // returned.
    const auto onClick = [this, part, items](int item) {
        m_layerMenu->closeMenu(true);
        // The reset returns before countPick, so it does not count towards the praise.
        if (item == MakeupTag::SidebarResetButton) {
            // She cannot be without hair or eyes: those go back to her own, and show whatever the outfit
            // says of them.
            part.entry.resetID ? part.entry.resetIndex() : part.entry.hide();
            // A part with a resetID is shown whatever its show flag holds. For the others the flag
            // decides, and it is read after hide() has run.
            m_layerModel.showPart(part, part.entry.resetID || part.entry.show);
            return;
        }
        m_layerModel.showPart(part.tag, items.bigImage(item), true);
        part.entry.setup(item);
        countPick();
    };
    const SlidingSidebar::Choices choices{
        .iconFormat = items.iconImgFormat,
        .startNum = items.iconStartNum,
        .endNum = items.iconEndNum,
        .resetTag = needResetButton ? std::optional<int>(MakeupTag::SidebarResetButton) : std::nullopt,
        .onClick = onClick,
    };
    holder.addTouchBeganAction([this, choices](ToolLayer& sender, Vec2) {
        if (openSidebarFor(sender)) m_layerSidebar.reload(choices);
    });
}

// Hands back the shared number of the last pick, which the click handler writes and the brushes of
// this holder read when touched. It starts at 1, so a brush that shares it paints the first colour
// until something has been picked.
LayerMain::ColourIndex LayerMain::configSidebarForScratch(ToolLayer& holder, int layerTag,
                                                          const SidebarItems& items, bool needReset) {
    auto imageIndex = std::make_shared<int>(1);
    const auto onClick = [=, this](int item) {
        m_layerMenu->closeMenu(true);
        countPick();
        setPaint(layerTag, kScratchIn, items.bigImage(item), needReset);
        // Two records of one pick: m_selectedItem is emptied as soon as another holder takes over,
        // while *imageIndex stays with this holder until its next pick.
        m_selectedItem = *imageIndex = item;
    };
    const SlidingSidebar::Choices choices{.iconFormat = items.iconImgFormat,
                                          .startNum = items.iconStartNum,
                                          .endNum = items.iconEndNum,
                                          .onClick = onClick};
    holder.addTouchBeganAction([this, choices](ToolLayer& sender, Vec2) {
        if (!openSidebarFor(sender)) return;
        m_selectedItem.reset();
        m_layerSidebar.reload(choices);
    });
    return imageIndex;
}

// Brushes stand at toolStartIndex + number * configStepLen. From a start of 2 with a step of 2
// they take slots 4, 6 and 8, and with OnByOne their holders are the slots just before: 3, 5 and
// 7. With One and a step of 1 they take 3, 4 and 5 and share the bottle at 2. There must be a
// table for each tool, or at() throws.
void LayerMain::autoConfigNormalBrush(const std::vector<BrushTable>& tables, int targetTag, int pageIndex,
                                      int toolStartIndex, int numTools, int configStepLen,
                                      BottleStyle bottleType) {
    using enum BottleStyle;
    // Lives outside the loop because with One only the first pass sets it, and the later brushes
    // then share that pick.
    ColourIndex imageIndex;
    for (int number = 1; number <= numTools; ++number) {
        const BrushTable& table = tables.at(static_cast<size_t>(number - 1));
        const int slot = toolStartIndex + number * configStepLen;
        ToolLayer& brush = tool(pageIndex, slot);

        if (bottleType != One || number == 1) {
            ToolLayer& holder = bottleType == None  ? brush
                                : bottleType == One ? tool(pageIndex, toolStartIndex)
                                                    : tool(pageIndex, slot - 1);
            if (bottleType != None) bounceAnotherTool(holder, brush);
            // A box has its brush lying across one corner of it.
            holder.touchThroughTransparentStrict = bottleType == OnByOne;
            imageIndex = configSidebarForScratch(holder, targetTag,
                                                 {.iconImgFormat = table.iconFormat,
                                                  .iconEndNum = table.numColours,
                                                  .bigImgFormat = table.imgFormat},
                                                 false);
        }

        brush.clickHandler = [](ButtonLayer&) { audio().playEffect(sounds().tblMakeup.brush); };
        // A brush that is its own holder starts again at its first colour each time that it becomes the
        // working tool; the others paint the colour last picked on their holder.
        brush.addTouchBeganAction([this, imageIndex, table, targetTag, bottleType](ToolLayer&, Vec2) {
            // Only m_selectedItem can be empty, so the default image is used with None alone. With
            // a holder, the picked number goes into this brush's own imgFormat, so brushes on one
            // bottle may paint the same number from different sets of pictures.
            const std::optional<int> picked = bottleType == None ? m_selectedItem : *imageIndex;
            setPaint(targetTag, kScratchIn,
                     picked ? numbered(table.imgFormat, *picked) : table.defaultScratchImage);
        });
        performScratch(brush, m_layerModel.paint(targetTag), kScratchIn, m_brushes->small, painting());
    }
}

// There is nothing to pick here: one fixed image, copied into the handler, is set again at each
// touch.
void LayerMain::autoConfigStarBrush(ToolLayer& brush, int targetTag, const std::string& image) {
    closeSidebarOnTouch(brush);
    brush.addTouchBeganAction([=, this](ToolLayer&, Vec2) { setPaint(targetTag, kScratchIn, image); });
    performScratch(brush, m_layerModel.paint(targetTag), kScratchIn, m_brushes->mini, painting());
}

// The pad is taken from slot 1 and its box from slot 2. Without a default image no touch action
// sets a picture, and the pad works on whatever the layer holds.
void LayerMain::autoConfigCleaner(int pageIndex, int targetTag, bool scratchOut,
                                  const std::optional<std::string>& defaultImage) {
    ToolLayer& pad = tool(pageIndex, kPadSlot);
    closeSidebarOnTouch(pad);
    bounceAnotherTool(tool(pageIndex, kPadSlot + 1), pad);
    if (defaultImage) {
        pad.addTouchBeganAction(
            [=, this](ToolLayer&, Vec2) { setPaint(targetTag, kScratchOut, *defaultImage); });
    }
    performScratch(pad, m_layerModel.paint(targetTag), scratchOut ? kScratchOut : kScratchIn,
                   m_brushes->medium, replacingWhatIsThere());
}

// Differs from autoConfigCleaner in having no box to bounce and in always working with
// kScratchOut.
void LayerMain::autoConfigStarryCleaner(int pageIndex, int targetTag,
                                        const std::optional<std::string>& defaultImage) {
    ToolLayer& pad = tool(pageIndex, kPadSlot);
    closeSidebarOnTouch(pad);
    if (defaultImage) {
        pad.addTouchBeganAction(
            [=, this](ToolLayer&, Vec2) { setPaint(targetTag, kScratchOut, *defaultImage); });
    }
    performScratch(pad, m_layerModel.paint(targetTag), kScratchOut, m_brushes->medium,
                   replacingWhatIsThere());
}

}  // namespace screens::makeup
