#pragma once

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

    struct BrushRow {
        int page;
        int layerTag;
        BottleStyle style;
        /// One for each brush.
        const PaintFamilies& families;
        /// The sidebar icons of each brush; a single pattern serves them all.
        std::vector<std::string> iconFormats;
    };

    /// The colour last picked on a holder. It outlasts a reset.
    using ColourIndex = std::shared_ptr<int>;

    void onPagingDone(int currentPage) override;
    void reset() override;
    void onMovingOn() override;

    // The pages.
    void configTools() override;
    void configPaintPages();
    void configToolSounds();
    void configCloseSidebarTools();

    // The kinds of tools.
    void configSidebarForImageReplacing(ToolLayer& holder, int layerTag, const std::string& iconImgFormat);
    ColourIndex configSidebarForScratch(ToolLayer& holder, int layerTag, const std::string& iconImgFormat,
                                        const Records& colours);
    void autoConfigNormalBrush(const BrushRow& row);
    /// A brush with one picture to paint: a lipstick, a gloss or a glitter.
    void autoConfigStarBrush(ToolLayer& brush, int targetTag, const std::string& image);
    /// The page's cotton pad. Given `paintsBack`, it restores that picture instead of wiping.
    void autoConfigCleaner(int page, int targetTag, const layoutData* paintsBack = nullptr);
    /// The same pad wipes a second layer as well.
    void autoConfigStarryCleaner(int page, int targetTag);

    /// Opens the sidebar. True when it listed another tool's choices until now.
    bool openSidebarFor(const ToolLayer& holder);
    void closeSidebarOnTouch(ToolLayer& touched);
    void setPaint(int layerTag, const std::string& image);

    LayerModel& m_layerModel;
    SlidingSidebar m_layerSidebar;
    const ToolLayer* m_workingBenchTool = nullptr;
    /// The colour picked since that tool was touched.
    std::optional<int> m_selectedItem;
};

}  // namespace screens::makeup
