#include "kit/promotion/MoreGamesUI.h"

#include "base/Globals.h"
#include "kit/menu/Popups.h"

namespace kit {
namespace {

constexpr int kShadowTag = 95'536;

class MoreGamesButton : public ButtonLayer {
public:
    MoreGamesButton(MoreGamesData& feed, std::optional<bool> hidesBanner, double checkInterval,
                    double revolveInterval)
        : m_feed(feed), m_checkInterval(checkInterval), m_revolveInterval(revolveInterval) {
        setStateSprite("menu/common/more.png", kNormal);
        m_frameSize = getContentSize();
        touchSound = config_sound_effects().common_popup_open;
        minClickInterval = 1;
        doClickHandlerOnTouchEnded = true;  // a message box must not open under a finger that is still down
        clickHandler = [this, hidesBanner](ButtonLayer&) { open(hidesBanner); };
    }

    void onEnter() override {
        // The first icon is decoded while the poll waits, so that the frame that shows it need not wait.
        m_preparing = Director::get().scheduler().scheduleEachFrame([this](engine::Duration) {
            if (!m_feed.isReady()) return;
            prepareIconAfter(m_currAppIdx);
            m_preparing.reset();
        });
        m_checkMoreGamesDataAction = runAction(actions::every(m_checkInterval, [this] {
            const bool isReady = checkMoreGamesData();
            cclog("check More Games data ready -- %s", isReady);
            if (!isReady) return;
            m_checkMoreGamesDataAction.stop();
            revolveMoreGamesIcons();
        }));
    }

    void onExit() override {
        m_checkMoreGamesDataAction.stop();
        m_preparing.reset();
    }

private:
    bool checkMoreGamesData() {
        if (m_feed.hasError()) m_feed.refresh();
        return m_feed.isReady();
    }

    void revolveMoreGamesIcons() {
        if (const auto shadow = getChildByTag(kShadowTag) ? nullptr : Sprite::create("lib/moregames/6.png")) {
            shadow->setPosition(getContentSize().centre());
            shadow->setVisible(false);
            addChild(shadow, 100, kShadowTag);
        }
        m_revolveMoreGamesIconsAction.stop();
        showNextIcon();
        m_revolveMoreGamesIconsAction =
            runAction(actions::every(m_revolveInterval, [this] { showNextIcon(); }));
    }

    void showNextIcon() {
        if (!m_feed.isReady() || m_feed.getData()->apps.empty()) return;
        const auto& apps = m_feed.getData()->apps;
        m_currAppIdx = m_currAppIdx % apps.size() + 1;
        if (m_nextIcon.first != m_currAppIdx) prepareIconAfter(m_currAppIdx - 1);
        const auto icon = std::exchange(m_nextIcon, {}).second;
        // Decoded by now, unless the feed was ready only just before the poll: then the frame waits for it.
        prepareIconAfter(m_currAppIdx);
        if (!icon) return;

        fitToFrame(*icon);
        setStateSprite(icon, kNormal);
        if (const auto shadow = getChildByTag(kShadowTag)) {
            // Fitted like the icon, rather than scaled as much, since the icons come in any size.
            fitToFrame(*shadow);
            shadow->setVisible(true);
        }
    }

    void fitToFrame(Node& picture) const {
        picture.setScale(m_frameSize.extent() / picture.getContentSize().extent() * Vec2(1, 0.9F));
    }

    /// Has a worker decode the icon that comes after this one, to be shown by the next turn.
    void prepareIconAfter(size_t index) {
        const auto& apps = m_feed.getData()->apps;
        if (apps.empty()) return;
        const size_t next = index % apps.size() + 1;
        if (m_nextIcon.first != next) m_nextIcon = {next, createIcon(apps[next - 1].icon_file)};
    }

    void open(std::optional<bool> hidesBanner) {
        if (!m_feed.isReady()) {
            return Utils::sharedUtils().messageBox(
                "More Games", "Downloading More Games! Please try again later.", "Ok", {});
        }
        Layer* root = this;
        while (auto* above = dynamic_cast<Layer*>(root->getParent())) root = above;
        G::showPopup([&](const auto& dismiss) { return config_popup::createMoreGames(dismiss, m_feed); },
                     *root, hidesBanner);
    }

    MoreGamesData& m_feed;
    double m_checkInterval;
    double m_revolveInterval;
    Size m_frameSize;
    ActionHandle m_checkMoreGamesDataAction;
    ActionHandle m_revolveMoreGamesIconsAction;
    size_t m_currAppIdx = 0;
    /// The icon to show next, by its index, while a worker decodes it.
    std::pair<size_t, std::shared_ptr<Sprite>> m_nextIcon;
    engine::Timer m_preparing;
};

}  // namespace

std::shared_ptr<ButtonLayer> MoreGamesUI::createButton(MoreGamesData& moreGamesData,
                                                       std::optional<bool> hideBannerAdOnPopup,
                                                       double checkInterval, double revolveInterval) {
    return std::make_shared<MoreGamesButton>(moreGamesData, hideBannerAdOnPopup, checkInterval,
                                             revolveInterval);
}

}  // namespace kit
