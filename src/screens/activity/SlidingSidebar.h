#pragma once

#include "kit/bench/Sidebar.h"
#include "screens/Screen.h"

namespace screens {

/// An activity's list of choices with its panel, which slide in together from the right edge.
class SlidingSidebar {
public:
    struct Choices {
        std::string iconFormat;
        /// The numbers of the first and the last choice; the first is at the top.
        int startNum = 1;
        int endNum = 0;
        /// The tag of the take-off item, if there is to be one above the choices.
        std::optional<int> resetTag;
        /// Gets the number of the choice, or that tag.
        std::function<void(int tag)> onClick;
    };

    /// Adds the list to the root layer, over the panel, which is there already.
    SlidingSidebar(Layer& root, std::shared_ptr<Layer> panel, Sidebar::Style style, float raise, int zOrder);

    /// Ignored while the list is sliding or has only just been filled.
    void toggle(bool on, bool notAnimated = false);
    void reload(const Choices& choices);

private:
    std::shared_ptr<Layer> m_panel;
    std::shared_ptr<Sidebar> m_list;
    std::optional<bool> m_isOpen;
};

}  // namespace screens
