// The lock store's demonstration: one item, and buttons to unlock it, look again, and pretend it is tomorrow.

#include <fmt/format.h>

#include <array>
#include <functional>

#include "base/layers/SpriteLayer.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/Label.h"
#include "extras/locks/SystemTime.h"
#include "extras/locks/VideoLockManager.h"

namespace extras::locks {
using namespace base;
namespace {

enum Tag { kUnlockButton = 101, kReloadButton, kNextDayButton, kBackButton };
constexpr int kLabelTag = 1;

constexpr float kButtonX = 400;
constexpr double kLeaveDelay = 0.5;

struct Button {
    Tag tag;
    const char* text;
    float y;
};

constexpr std::array kButtons{
    Button{kUnlockButton, "click me unlock", 520},
    Button{kReloadButton, "reload lock state", 440},
    Button{kNextDayButton, "nextDayTest", 360},
    Button{kBackButton, "back", 280},
};

// Starts from the device's clock and not from getSystemTime, which would call this function again
// without end while it is the source. It also means that repeated taps stay one day ahead, "045"
// to "046", and do not add up.
SystemDate tomorrow() {
    SystemDate date = deviceDate();
    date.day = fmt::format("{:03}", std::stoi(date.day) + 1);
    return date;
}

void addButton(Layer& demo, const Button& button, std::function<void()> onTap) {
    auto layer = SpriteLayer::create(Size{50, 80});
    layer->setTag(button.tag);
    layer->setPosition({kButtonX, button.y});
    auto label =
        std::make_shared<engine::Label>(button.text, engine::TextStyle{.font = "Helvetica", .size = 30});
    label->setColor(engine::kWhite);
    label->setPosition(layer->getContentSize().centre());
    layer->addChild(label, 0, kLabelTag);
    // White words alone vanish over a bright screen, so each stands on a dusky band.
    auto band = std::make_shared<engine::ColorLayer>(engine::Color{86, 44, 104, 170}, Size{250, 44});
    // Half of the band's 250 by 44, to centre it on the words.
    band->setPosition(label->getPosition() - Vec2{125, 22});
    layer->addChild(band, -1);
    layer->tapHandler = [onTap = std::move(onTap)](Layer&) { onTap(); };
    demo.addResponder(layer, 0, 0);
}

// Checks nothing for null: the demo must still hold a button with this tag, built by addButton,
// which puts the label under kLabelTag.
std::shared_ptr<engine::Label> labelOf(const Layer& demo, Tag tag) {
    return demo.getChildByTag(tag)->getChildByTag<engine::Label>(kLabelTag);
}

}  // namespace

std::shared_ptr<Layer> VideoLockManager::test() {
    auto demo = Layer::create();
    auto locks =
        std::make_shared<VideoLockManager>(create({.baseIndex = kDefaultBaseIndex, .key = "testScene"}));
    // Taken before addItem moves curIndex on from 10 to 11, so that the handlers keep the number
    // of the one item.
    const int item = locks->curIndex;
    // The handlers belong to buttons that the demo holds, so a shared pointer to the demo in them
    // would form a cycle and keep it alive for good. The lock store knows nothing of the demo and
    // can be shared.
    const std::weak_ptr<Layer> weak = demo;

    // Goes back to the device's date first, so that an unlock after "nextDayTest" is stamped with
    // the real day. Writing at once lets the reload button find the unlock in the store.
    addButton(*demo, kButtons[0], [locks, item] {
        systemTimeSource() = deviceDate;
        readCurrentDate();
        locks->recordUnlockItem(item);
        locks->writeFile();
    });
    locks->addItem();

    // readFile compares the stored stamp with the current source's date, so an item unlocked today
    // reads "unlock" now and "locking" once the date has been moved on.
    addButton(*demo, kButtons[1], [locks, item, weak] {
        locks->readFile();
        if (const auto held = weak.lock())
            labelOf(*held, kUnlockButton)->setString(locks->getLockStateByIndex(item) ? "locking" : "unlock");
    });
    // Moves only the date. The item is locked again when the reload button next reads the record.
    addButton(*demo, kButtons[2], [] {
        systemTimeSource() = tomorrow;
        readCurrentDate();
    });
    addButton(*demo, kButtons[3], [weak] {
        const auto held = weak.lock();
        auto* parent = held ? dynamic_cast<Layer*>(held->getParent()) : nullptr;
        if (!parent) return;
        // The wait runs on the parent, since the demo is what goes away. A second tap within the
        // half second starts a second wait, which finds the demo gone or without this parent and
        // does nothing.
        parent->runAction(actions::after(kLeaveDelay, [parent, weak] {
            const auto leaving = weak.lock();
            if (!leaving || leaving->getParent() != parent) return;
            parent->removeFromTouchResponders(*leaving);
            parent->removeChild(*leaving);
        }));
    });
    return demo;
}

}  // namespace extras::locks
