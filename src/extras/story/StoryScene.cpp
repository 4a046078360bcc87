/*
 * Plays a story sketch with a voice before a level begins. playStory() either runs the caller's
 * callback at once or hands the sketch to showStory(), whose close handler runs the callback
 * later. The popup's timer and close button share one finish function, and a shared flag lets only
 * the first of them through. The voice starts separately on the parent layer, so its handle is
 * shared with the close handler.
 */
#include "extras/story/StoryScene.h"

#include "base/Globals.h"
#include "base/config/GameConfig.h"
#include "base/config/SoundEffects.h"
#include "base/layers/ButtonLayer.h"
#include "catalogue/Catalogue.h"
#include "engine/nodes/ColorLayer.h"

namespace extras::story {
using namespace actions;
namespace {

constexpr double kVoiceDelay = 1;

std::shared_ptr<Layer> storyPopup(const Story& story, const std::function<void()>& finish) {
    auto popup = SpriteLayer::create(G::canvasSize());
    auto dark = std::make_shared<engine::ColorLayer>(Color{0, 0, 0, 153}, G::canvasSize());
    popup->addChild(dark, -1);

    auto sketch = SpriteLayer::create(story.image);
    sketch->setScale(story.scale);
    sketch->setPosition(G::canvasSize().centre());
    popup->addResponder(sketch, 1, 1);

    auto close = ButtonLayer::create(G::menu().common.close.image);
    // The box already includes the sketch's scale and position, so both must be set before this. A
    // box from x 212 that is 600 wide puts the button at 792.
    const Rect box = sketch->getBoundingBox();
    close->setPosition({box.x + box.width - 20, box.y + box.height - 20});
    close->touchSound = config_sound_effects().common_share_close;
    close->clickHandler = [finish](ButtonLayer&) { finish(); };
    popup->addResponder(close, 2, 2);

    popup->runAction(after(story.seconds, finish));
    return popup;
}

}  // namespace

void showStory(Layer& parent, Story story) {
    // Copied out first, because story is moved into the lambda in the same call that needs this
    // value.
    const bool hideBannerAd = story.hideBannerAd;
    G::showPopup(
        [story = std::move(story)](const std::function<void()>& dismiss) {
            // The timer and the button race to close it; only the first counts.
            const auto closed = std::make_shared<bool>(false);
            return storyPopup(story, [dismiss, closeHandler = story.closeHandler, closed] {
                // The flag is set before dismiss() runs, so a second call, even from inside it,
                // returns here.
                if (std::exchange(*closed, true)) return;
                dismiss();
                notify(closeHandler);
            });
        },
        parent, hideBannerAd);
}

std::string StoryScene::getStoryImage() const {
    return fmt::sprintf("Sketch/level%d.png", m_story_level);
}

// Voice files are numbered one ahead of the pictures: level 3 shows level3.png and plays 4.mp3.
std::string StoryScene::getStoryVoiceOver() const {
    return fmt::sprintf("sfx/story/%d.mp3", m_story_level + 1);
}

bool StoryScene::playStory(const std::function<bool()>& callback) {
    // An empty callback counts as the answer false.
    const auto finish = [callback] { return callback ? callback() : false; };
    if (config_game().DebugNoStory) return finish();
    const std::string image = getStoryImage();
    const auto parent = getStoryParentLayer();
    if (!canPlayStory() || image.empty() || !parent) return finish();

    // Empty until the voice starts. The close handler is built before there is a handle, so both
    // lambdas share this box.
    const auto voice = std::make_shared<std::optional<engine::EffectHandle>>();
    showStory(*parent, {.image = image,
                        .scale = G::iOSValue2(0.9F, 1.0F),
                        .closeHandler =
                            [voice, finish] {
                                if (*voice) audio().stopEffect(**voice);
                                finish();
                            },
                        .seconds = 6,
                        .hideBannerAd = hideBannerAd()});
    if (const std::string voiceOver = getStoryVoiceOver(); !voiceOver.empty()) {
        parent->runAction(after(kVoiceDelay, [voice, voiceOver] { *voice = audio().playEffect(voiceOver); }));
    }
    // The callback has yet to run, so this false is not its answer; what it returns later is
    // dropped.
    return false;
}

}  // namespace extras::story
