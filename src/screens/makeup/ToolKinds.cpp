// The kinds of make-up tools, and how they work with the sidebar.

#include "kit/bench/ToolBehaviours.h"
#include "kit/toolbox/Helper.h"
#include "screens/makeup/LayerMain.h"

namespace screens::makeup {
using namespace config_tools;
namespace {

/// The cotton pad and its box come first on a page.
constexpr int kPadSlot = 1;
constexpr int kFirstFreeSlot = 3;

/// Every third pick of the run is praised.
void countPick() {
    struct Picks {
        int itemcount = 0;
    };
    if (++perRun<Picks>().itemcount % 3 == 0) playSoundInArray(sounds().tblMakeup.randSounds);
}

ScratchOptions replacingWhatIsThere() {
    return {.scratchOpacity = 1, .eraseOnScratch = true};
}

ScratchOptions painting() {
    ScratchOptions options = replacingWhatIsThere();
    options.percentageCallback = [](double bare) { cclog("%.2f transparent of scratch layer", bare); };
    return options;
}

}  // namespace

bool LayerMain::openSidebarFor(const ToolLayer& holder) {
    m_layerSidebar.toggle(true);
    return std::exchange(m_workingBenchTool, &holder) != &holder;
}

void LayerMain::closeSidebarOnTouch(ToolLayer& touched) {
    touched.addTouchBeganAction([this](ToolLayer&, Vec2) { m_layerSidebar.toggle(false); });
}

void LayerMain::setPaint(int layerTag, const std::string& image) {
    Helper::setScratchImage(m_layerModel.paint(layerTag), kScratchIn, image);
}

void LayerMain::configSidebarForImageReplacing(ToolLayer& holder, int layerTag,
                                               const std::string& iconImgFormat) {
    const FacePart part = m_layerModel.part(layerTag);
    const auto onClick = [this, part](int item) {
        m_layerMenu->closeMenu(true);
        if (item != MakeupTag::SidebarResetButton) {
            part.entry.setup(item);
            countPick();
        } else {
            // She cannot be without hair or eyes, so those go back to her own.
            part.entry.resetID ? part.entry.resetIndex() : part.entry.hide();
        }
        m_layerModel.showPart(part, part.entry.show);
    };
    holder.addTouchBeganAction([=, this](ToolLayer& sender, Vec2) {
        if (openSidebarFor(sender))
            m_layerSidebar.reload(
                {iconImgFormat, part.choices.size(), MakeupTag::SidebarResetButton, onClick});
    });
}

LayerMain::ColourIndex LayerMain::configSidebarForScratch(ToolLayer& holder, int layerTag,
                                                          const std::string& iconImgFormat,
                                                          const Records& colours) {
    auto imageIndex = std::make_shared<int>(1);
    const auto onClick = [=, this, &colours](int item) {
        m_layerMenu->closeMenu(true);
        countPick();
        setPaint(layerTag, colours[item].image);
        m_selectedItem = *imageIndex = item;
    };
    holder.addTouchBeganAction([=, this, count = colours.size()](ToolLayer& sender, Vec2) {
        if (!openSidebarFor(sender)) return;
        m_selectedItem.reset();
        m_layerSidebar.reload({iconImgFormat, count, std::nullopt, onClick});
    });
    return imageIndex;
}

void LayerMain::autoConfigNormalBrush(const BrushRow& row) {
    using enum BottleStyle;
    int slot = kFirstFreeSlot;
    ColourIndex imageIndex;
    for (size_t number = 0; const Records& colours : row.families) {
        const bool hasNewHolder = row.style != One || number == 0;
        ToolLayer& holder = tool(row.page, slot);
        if (hasNewHolder && row.style != None) ++slot;
        ToolLayer& brush = tool(row.page, slot++);

        if (hasNewHolder) {
            if (row.style != None) bounceAnotherTool(holder, brush);
            // A box has its brush lying across one corner of it.
            holder.touchThroughTransparentStrict = row.style == OnByOne;
            imageIndex = configSidebarForScratch(holder, row.layerTag,
                                                 row.iconFormats[number % row.iconFormats.size()], colours);
        }
        ++number;

        brush.clickHandler = [](ButtonLayer&) { audio().playEffect(sounds().tblMakeup.brush); };
        brush.addTouchBeganAction(
            [this, imageIndex, &colours, tag = row.layerTag, style = row.style](ToolLayer&, Vec2) {
                setPaint(tag, colours[style == None ? m_selectedItem.value_or(1) : *imageIndex].image);
            });
        performScratch(brush, m_layerModel.paint(row.layerTag), kScratchIn, m_brushes->small, painting());
    }
}

void LayerMain::autoConfigStarBrush(ToolLayer& brush, int targetTag, const std::string& image) {
    closeSidebarOnTouch(brush);
    brush.addTouchBeganAction([=, this](ToolLayer&, Vec2) { setPaint(targetTag, image); });
    performScratch(brush, m_layerModel.paint(targetTag), kScratchIn, m_brushes->mini, painting());
}

void LayerMain::autoConfigCleaner(int page, int targetTag, const layoutData* paintsBack) {
    ToolLayer& pad = tool(page, kPadSlot);
    closeSidebarOnTouch(pad);
    bounceAnotherTool(tool(page, kPadSlot + 1), pad);
    if (paintsBack)
        pad.addTouchBeganAction([=, this](ToolLayer&, Vec2) { setPaint(targetTag, paintsBack->image); });
    performScratch(pad, m_layerModel.paint(targetTag), paintsBack ? kScratchIn : kScratchOut,
                   m_brushes->medium, replacingWhatIsThere());
}

void LayerMain::autoConfigStarryCleaner(int page, int targetTag) {
    performScratch(tool(page, kPadSlot), m_layerModel.paint(targetTag), kScratchOut, m_brushes->medium,
                   replacingWhatIsThere());
}

}  // namespace screens::makeup
