/*
 * Turns the state of a running game into JSON: a summary of the whole host, a recursive picture of
 * a node and what lies under it, and the cost of drawing frames. The first two only read what they
 * report. timeFrames moves the game on, because it steps and draws the player for each frame it
 * measures.
 */
#include "drive/Reports.h"

#include <algorithm>

#include "engine/nodes/Label.h"
#include "host/paint/EnhancedRenderTexture.h"

namespace drive {
using namespace engine;
namespace {

/// Without the noise that a float's last digits would print as.
double rounded(double value) {
    // Keeps three decimals: 1.23456 becomes 1.235.
    return std::round(value * 1000) / 1000;
}

template <typename Value>
Json orNull(const std::optional<Value>& value) {
    return value ? Json(*value) : Json();
}

}  // namespace

Json stateOf(Player& player, const std::vector<std::string>& effectsStarted) {
    host::Host& host = player.host();
    Director& director = host.director();

    // Both stay null when no popup fills them. When several popups carry a dialog, the last one in
    // the list is reported, and the same goes for adverts.
    Json dialog;
    Json advert;
    for (const host::Popup& popup : host.overlay().popups()) {
        if (const auto& text = popup.dialog) {
            dialog = {{"title", text->title}, {"message", text->message}, {"buttons", text->buttons}};
        }
        if (popup.advert) advert = *popup.advert;
    }
    // The scene is asked for only while the director has not ended, and is null afterwards. The
    // player's own frame texture is taken off textureBytes, so that having drawn a frame does not
    // change the figure.
    return {
        {"time", rounded(toSeconds(player.time()))},
        {"scene", director.hasEnded() ? Json() : Json(host.application()->sceneAlias())},
        {"dialog", dialog},
        {"advert", advert},
        {"banner", host.adverts().bannerIsShowing()},
        {"music", orNull(director.audio().currentMusic())},
        {"effects", effectsStarted},
        {"missing", director.files().missing()},
        {"nodes", Node::liveCount()},
        {"textureBytes", Texture::liveBytes() - player.ownTextureBytes()},
        {"paused", director.isPaused()},
        {"ended", director.hasEnded()},
    };
}

Json treeOf(const Node& node) {
    const Rect box = node.getWorldBox();
    Json tree{
        {"class", node.className()},
        {"tag", node.getTag()},
        {"z", node.getZOrder()},
        {"visible", node.isVisible()},
        {"box", {rounded(box.x), rounded(box.y), rounded(box.width), rounded(box.height)}},
        {"scale", {rounded(node.getScale().x), rounded(node.getScale().y)}},
        {"rotation", rounded(node.getRotation())},
        {"opacity", node.getOpacity()},
    };
    // The image key is left out when the texture has no path, while the ink box below is given for
    // every sprite.
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node);
        sprite && !sprite->getTexture()->path().empty()) {
        tree["image"] = sprite->getTexture()->path();
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        const Rect ink = boundsOf(node.nodeToWorld(), sprite->getInkBox());
        tree["ink"] = {rounded(ink.x), rounded(ink.y), rounded(ink.width), rounded(ink.height)};
    }
    if (const auto* label = dynamic_cast<const Label*>(&node)) tree["text"] = label->getString();

    Json children = Json::array();
    for (const auto& child : node.getChildren()) {
        // A scratch layer is whatever holds a surface to scratch.
        if (const auto* surface = dynamic_cast<const host::EnhancedRenderTexture*>(child.get())) {
            // Set on the parent's entry, not the child's. The surface still gets its own entry
            // among the children.
            tree["transparent"] = surface->getPercentageTransparent();
        }
        children.push_back(treeOf(*child));
    }
    // The incoming node is fetched separately and listed after the ordinary children, so both
    // sides of a transition can be seen.
    if (const auto* transition = dynamic_cast<const Transition*>(&node))
        children.push_back(treeOf(*transition->incoming()));
    tree["children"] = std::move(children);
    return tree;
}

// The count must be at least 1, since the percentiles read from the sorted list of times.
Json timeFrames(Player& player, int count) {
    using Clock = std::chrono::steady_clock;
    Renderer& renderer = player.host().director().renderer();
    std::vector<double> milliseconds;
    size_t mostDrawCalls = 0;
    for (int frame = 0; frame < count; ++frame) {
        // The counter is read before and after the frame, and the difference is that frame's own
        // draw calls.
        const size_t callsBefore = renderer.counts().drawCalls;
        const auto start = Clock::now();
        // Stepped directly, not through wait, which could sleep for the network and add that time
        // to the measurement.
        player.step();
        player.draw();
        // Must come before the clock is read, so that the time covers the finished drawing and not
        // just the handing over of commands.
        renderer.finish();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        mostDrawCalls = std::max(mostDrawCalls, renderer.counts().drawCalls - callsBefore);
    }

    std::ranges::sort(milliseconds);
    const auto percentile = [&](size_t rank) {
        // Takes the nearest rank, rounded up. For 10 frames, rank 50 gives (500 + 99) / 100 = 5,
        // the fifth smallest at index 4, and rank 99 gives 10, the slowest.
        return rounded(milliseconds[(milliseconds.size() * rank + 99) / 100 - 1]);
    };
    return {{"p50Ms", percentile(50)}, {"p99Ms", percentile(99)}, {"drawCalls", mostDrawCalls}};
}

}  // namespace drive
