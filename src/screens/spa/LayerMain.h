/*
 * Declares the spa's bench screen, which ties the tools of six pages to the girl's face. The
 * paging and reset overrides bring things back to rest, while the config methods attach behaviour
 * to tools.
 */
#pragma once

#include "screens/activity/BenchScreen.h"
#include "screens/spa/EyeMasks.h"
#include "screens/spa/Foundation.h"
#include "screens/spa/Tweezers.h"

namespace screens::spa {

class LayerMain : public BenchScreen {
public:
    explicit LayerMain(const std::shared_ptr<LayerModel>& face);

    void onExit() override;

private:
    using Verdict = std::function<void(double transparentShare)>;

    void onPagingDone(int currentPage) override;
    void reset() override;
    void showJarOpen(bool open);

    void configTools() override;
    void configCleansing();
    void configScrub();
    void configSteaming();
    void configMask();
    void configFoundation();
    void configPowder();

    // An empty onRelease means that nothing is said when the tool is let go.
    void configMaskScratchInTool(ToolLayer& foamer, const std::shared_ptr<Sprite>& brush,
                                 Verdict onRelease = {});
    void configShower(ToolLayer& shower, Verdict onRelease);
    /// While it is held the eyes are shut, it emits, and it makes its sound.
    void configSpray(ToolLayer& spray, const char* particles, int zOrder, const std::string& loop);
    void shutEyesWhileHeld(ToolLayer& held);

    LayerModel& m_face;
    // These three are filled by configSteaming, configMask and configFoundation. Paging and reset
    // use them directly, so configTools must have run before either.
    std::optional<Tweezers> m_tweezers;
    std::optional<EyeMasks> m_eyeMasks;
    std::optional<Foundation> m_foundation;
};

}  // namespace screens::spa
