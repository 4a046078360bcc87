#include "host/Host.h"

#include <utility>

#include "engine/files/WholeFile.h"
#include "host/adverts/HouseAdverts.h"

namespace host {
using engine::TouchPhase;
namespace {

/// One baked folder serves every device, and holds the host's own pictures and fonts as well.
constexpr const char* kAssetFolder = "assets/iPhone";

engine::Director::Setup engineSetup(const Options& options) {
    const DeviceProfile profile = profileOf(options.device);
    // The preview tells devices apart by their frames alone, and knows Android's only as a 4-inch phone's.
    const bool standsIn = options.preview && options.device == Device::Android;
    return {
        .platform = options.preview ? engine::Platform::Desktop : profile.platform,
        .frameSize = standsIn ? profileOf(Device::IPhone5).frameSize : profile.frameSize,
        .visibleSize = profile.visibleSize,
        .root = options.home,
        .writableFolder = options.dataFolder,
    };
}

}  // namespace

Host::Host(Options options, Display display)
    : m_options(std::move(options)),
      m_window(profileOf(m_options.device).visibleSize, display),
      m_director(engineSetup(m_options)),
      m_store(m_director.files().getWritablePath() + KeyValueStore::kFileName),
      m_adverts(m_options.adverts == Adverts::House ? std::make_unique<HouseAdverts>(*this)
                                                    : std::make_unique<AdsPopupManager>()) {
    m_director.files().addSearchPath(kAssetFolder);
    for (const auto& folder : {m_options.dataFolder, m_options.albumFolder})
        engine::removeAbandonedDrafts(folder);
    if (m_options.seed) m_director.random().seed(*m_options.seed);
    if (m_window.isHeadless()) return;
    if (auto icon = engine::Bitmap::decode(m_director.files().read("icon.png").value_or(""))) {
        m_window.setIcon(std::move(*icon));
    }
}

Host::~Host() {
    m_director.dropScenes();  // their exit hooks still use the application and the services
}

void Host::launch(std::unique_ptr<Application> application) {
    m_application = std::move(application);
    m_application->start();
    m_application->applicationDidFinishLaunching();
    m_director.step({});
}

void Host::step() {
    for (const auto& work : std::exchange(m_posted, {})) work();
    m_http.deliverReplies();
    m_overlay.step(engine::kFrame);
    if (!isInBackground()) m_director.step(engine::kFrame);
    // Before the player can press anything that would answer to a screen that has gone.
    m_overlay.closeWhatOutlivedItsScreen();
}

void Host::draw() {
    m_director.renderer().clear(engine::kBlack);
    m_director.draw();
    m_overlay.draw(m_director.renderer());
}

void Host::touch(TouchPhase phase, engine::Vec2 point) {
    if (phase == TouchPhase::Began && m_touchOwner == TouchOwner::Nobody) {
        m_touchOwner = m_overlay.covers(point) ? TouchOwner::Overlay : TouchOwner::Game;
    }
    const TouchOwner owner = m_touchOwner;
    const bool isRelease = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    if (isRelease) m_touchOwner = TouchOwner::Nobody;

    if (owner == TouchOwner::Overlay) m_overlay.touch(phase, point);
    if (owner != TouchOwner::Game) return;
    // A finger that was down when a popup opened no longer plays, but the game must learn that it has lifted.
    if (!m_overlay.top()) m_lastGamePoint = point;
    if (!m_overlay.top() || isRelease) m_director.touch(phase, m_lastGamePoint);
}

void Host::backKey() {
    m_overlay.top() ? m_overlay.dismiss() : m_director.backKey();
}

void Host::enterBackground() {
    m_isMinimised = true;
    if (!m_isCoveredByAdvert) announceVisibility();
}

void Host::enterForeground() {
    m_isMinimised = false;
    if (!m_isCoveredByAdvert) announceVisibility();
}

void Host::setCoveredByAdvert(bool covered) {
    if (m_director.getTargetPlatform() != engine::Platform::Android) return;
    m_isCoveredByAdvert = covered;
    if (!m_isMinimised) announceVisibility();
}

void Host::announceVisibility() {
    m_director.audio().setSuspended(isInBackground());
    if (!m_application) return;
    isInBackground() ? m_application->applicationDidEnterBackground()
                     : m_application->applicationWillEnterForeground();
}

}  // namespace host
