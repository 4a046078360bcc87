#pragma once

#include "kit/bench/ToolBehaviours.h"
#include "screens/activity/BenchScreen.h"
#include "screens/activity/SlidingSidebar.h"
#include "screens/makeup/Face.h"

namespace screens::makeup {

class LayerMain : public BenchScreen {
public:
    explicit LayerMain(const std::shared_ptr<LayerModel>& figure);

private:
    /// Which tool holds the choice of colour for a row of brushes.
    enum class BottleStyle {
        /// Each brush itself.
        None,
        /// One bottle, before the row.
        One,
        /// A box before each brush.
        OnByOne,
    };

    /// A row of colour brushes on a page, as the makeupToolTable gives it.
    struct BrushRow {
        int page;
        int layerTag;
        BottleStyle style;
        /// One for each brush.
        const PaintFamilies& families;
        /// The sidebar icons of each brush; a single pattern serves them all.
        std::vector<std::string> iconFormats;
        /// The slots from one brush to the next.
        int configStepLen = 1;
    };

    /// What a colour brush paints with, and what its sidebar lists.
    struct BrushTable {
        std::string imgFormat;
        /// What it paints while no colour is picked.
        std::string defaultScratchImage;
        std::string iconFormat;
        int numColours;
    };

    /// What a sidebar lists, and the picture that a pick shows.
    struct SidebarItems {
        std::string iconImgFormat;
        int iconStartNum = 1;
        int iconEndNum = 0;
        std::string bigImgFormat;
        /// From an item's number to its picture's; without it the two are the same.
        std::function<int(int item)> bigImgIndexCalcFunc;

        std::string bigImage(int item) const {
            return numbered(bigImgFormat, bigImgIndexCalcFunc ? bigImgIndexCalcFunc(item) : item);
        }
    };

    /// The colour last picked on a holder. It outlasts a reset.
    using ColourIndex = std::shared_ptr<int>;

    void onPagingDone(int currentPage) override;
    void reset() override;
    void onMovingOn() override;

    // The pages.
    static std::vector<BrushRow> makeupToolTable();
    void configTools() override;
    void configPaintPages();
    void configToolSounds();
    void configCloseSidebarTools();

    // The kinds of tools.
    void configSidebarForImageReplacing(ToolLayer& holder, int layerTag, const SidebarItems& items,
                                        bool needResetButton);
    /// A pick changes what the layer is painted with, and keeps what is drawn unless `needReset`.
    ColourIndex configSidebarForScratch(ToolLayer& holder, int layerTag, const SidebarItems& items,
                                        bool needReset);
    /// Brush i, counted from 1, stands at slot toolStartIndex + i × configStepLen.
    void autoConfigNormalBrush(const std::vector<BrushTable>& tables, int targetTag, int pageIndex,
                               int toolStartIndex, int numTools, int configStepLen, BottleStyle bottleType);
    /// A brush with one picture to paint: a lipstick, a gloss or a glitter.
    void autoConfigStarBrush(ToolLayer& brush, int targetTag, const std::string& image);
    /// The page's cotton pad, which wipes the layer, or paints `defaultImage` back into it.
    void autoConfigCleaner(int pageIndex, int targetTag, bool scratchOut,
                           const std::optional<std::string>& defaultImage = std::nullopt);
    /// The same pad wipes a second layer as well.
    void autoConfigStarryCleaner(int pageIndex, int targetTag,
                                 const std::optional<std::string>& defaultImage = std::nullopt);

    /// Opens the sidebar. True when it listed another tool's choices until now.
    bool openSidebarFor(const ToolLayer& holder);
    void closeSidebarOnTouch(ToolLayer& touched);
    /// What the layer is painted with from now on. What is drawn stays, unless `needReset`.
    void setPaint(int layerTag, config_tools::ScratchMode mode, const std::string& image,
                  bool needReset = false);

    LayerModel& m_layerModel;
    SlidingSidebar m_layerSidebar;
    const ToolLayer* m_workingBenchTool = nullptr;
    /// The colour picked since that tool was touched.
    std::optional<int> m_selectedItem;
};

}  // namespace screens::makeup
