#pragma once

#include "base/layers/Layer.h"
#include "engine/ui/Widget.h"

namespace extras::config_editor_ui {

/// Stands for a widget in the game's touch dispatch, which knows only layers. It is the widget's invisible
/// child and as large as it, so it enters and leaves the stage with it and its hooks run with the widget's.
/// Its responders are the layers of the widget's touch-enabled children.
class WidgetLayer : public base::Layer {
public:
    /// The widget it stands for; nothing once it has been taken from it.
    engine::ui::Widget* widget() const;

    /// The widget's own shape, while the widget shows and the touch flag is on. The pixel test and the
    /// test of its own responders narrow it as for any layer; the hit box's scale and offset and the reach of
    /// its children do not apply.
    bool touchHit(base::Vec2 point) override;
    /// Holds a button down while the finger that pressed it stays on it.
    bool onTouch(base::TouchPhase phase, base::Vec2 point) override;

private:
    friend void patchWidget(engine::ui::Widget& widget);

    /// What patching does to it, each time.
    void startAfresh(const engine::ui::Widget& widget);

    bool m_isPatched = false;
};

}  // namespace extras::config_editor_ui
