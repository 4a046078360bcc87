/*
 * Moves a row of nodes by one common offset when it runs over a side margin of the screen.
 */
#include "base/lib/Math.h"

#include "base/Environment.h"

namespace base {

void SetAlignmentX(const std::vector<std::shared_ptr<Node>>& nodes, float borderWidth) {
    float leftOverflow = 0;
    float rightOverflow = 0;
    for (const auto& node : nodes) {
        const Rect box = node->getBoundingBox();
        if (box.x < borderWidth) {
            leftOverflow = std::max(leftOverflow, borderWidth - box.x);
        } else {
            // With a border of 20 on a screen 640 wide, a box that ends at 650 is 30 over. If
            // another node is 10 short on the left, the row moves by 10 - 30 = -20.
            rightOverflow = std::max(rightOverflow, box.high().x - (G::visibleSize().width - borderWidth));
        }
    }
    cclog("offsetPositiveX %g offsetNegativeX %g", leftOverflow, rightOverflow);
    for (const auto& node : nodes) node->setPositionX(node->getPosition().x + leftOverflow - rightOverflow);
}

}  // namespace base
