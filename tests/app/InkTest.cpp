// Everything that the player must see is on the screen, and every button answers wherever it is drawn: each
// screen and popup of the road, on each device, looked over as the player would find it.

#include <fmt/format.h>

#include <mutex>
#include <set>
#include <unordered_set>

#include "kit/bench/DressStrip.h"
#include "kit/promotion/MoreGamesData.h"
#include "kit/state/GameContext.h"
#include "kit/state/Tags.h"
#include "support/Child.h"
#include "support/WebServer.h"

namespace {
using namespace kit;
using namespace support;
using engine::Rect;
using engine::Vec2;

/// A point of soft edge either way is no fault.
constexpr float kSlack = 1;
/// How far apart the touches are that try a button's ink.
constexpr float kProbeStep = 5;

std::string boxText(const Rect& box) {
    return fmt::format("({:g}, {:g}) {:g} x {:g}", box.x, box.y, box.width, box.height);
}

bool holds(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.high().x <= outer.high().x + kSlack && inner.high().y <= outer.high().y + kSlack;
}

/// Where the layer's own hit test takes a touch: its content box, scaled about its centre and shifted.
Rect hitBoxOf(const Layer& layer) {
    const Vec2 centre = layer.getContentSize().centre() + layer.moveTouchOffset;
    const Vec2 reach = layer.getContentSize().centre() * Vec2(layer.touchHitScaleX, layer.touchHitScaleY);
    return Rect::between(centre - reach, centre + reach);
}

bool withinHitBox(const Layer& layer, Vec2 point) {
    return hitBoxOf(layer).contains(layer.convertToNodeSpace(point));
}

/// The first picture with a path in the node or below it.
std::string imageOf(const Node& node) {
    if (!node.isVisible()) return "";
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node);
        sprite && !sprite->getTexture()->path().empty()) {
        return sprite->getTexture()->path();
    }
    for (const auto& child : node.getChildren()) {
        if (auto image = imageOf(*child); !image.empty()) return image;
    }
    return "";
}

/// The shower's hose runs on down past the bottom of the screen, so that the head can be carried anywhere.
const std::set<std::string, std::less<>> kRunOffTheBottom = {"images/spa/bench/page1/showers/1.png"};

/// A button or an icon that shows, with the box of its visible pixels in the world.
struct Shown {
    std::shared_ptr<Layer> layer;
    Rect ink;
    /// A popup's panel must fit on the screen too, though it is no button.
    bool isButton = true;
};

/// Finds what the player sees that takes touches as a button: every button, every item of a scroll (the icons
/// of the strip, of a sidebar and of a bench), and every other layer that answers a tap. Hidden and wholly
/// transparent nodes show nothing, an item whose middle a scroll has moved out of its window is put away, and
/// a scroll's window cuts off the ink of what lies in it.
class Survey {
public:
    /// Given a popup, its panels count as well.
    Survey(const Node& top, bool isPopup) : m_popup(isPopup ? &top : nullptr) {
        visit(top, 255, std::nullopt, std::nullopt);
    }

    std::vector<Shown> shown;

private:
    static bool answersATap(const Layer& layer) {
        const auto* sprite = dynamic_cast<const SpriteLayer*>(&layer);
        return dynamic_cast<const ButtonLayer*>(&layer) ||
               (layer.tapHandler && !(sprite && sprite->moveOnTouch));
    }

    bool isPutAway(const Layer& item) const {
        const auto& scroll = *m_items.at(&item);
        const int axis = scroll.direction;
        const float middle = item.getWorldBox().centre()[axis];
        const Rect window = scroll.getWorldBox();
        return middle < window.low()[axis] || middle > window.high()[axis];
    }

    /// `owner` is the place in `shown` of the button that the node's pictures belong to.
    void visit(const Node& node, int opacity, std::optional<Rect> window, std::optional<size_t> owner) {
        if (!node.isVisible()) return;
        opacity = opacity * node.getOpacity() / 255;
        if (opacity == 0) return;

        if (const auto* view = dynamic_cast<const engine::ScrollView*>(&node);
            view && view->isClippingToBounds())
            window = window ? engine::intersection(*window, view->getWorldBox()) : view->getWorldBox();
        if (const auto* scroll = dynamic_cast<const ScrollLayer*>(&node); scroll && scroll->container) {
            for (const auto& item : scroll->container->touchResponders()) m_items[item.get()] = scroll;
        }
        const auto* layer = dynamic_cast<const Layer*>(&node);
        const bool isPanel = layer && m_popup && node.getParent() == m_popup && !answersATap(*layer);
        if (layer && (m_items.contains(layer) || answersATap(*layer) || isPanel)) {
            if (m_items.contains(layer) && isPutAway(*layer)) return;
            owner = shown.size();
            shown.push_back({std::const_pointer_cast<Layer>(
                                 std::dynamic_pointer_cast<const Layer>(node.shared_from_this())),
                             {},
                             !isPanel});
        } else if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && owner) {
            Rect ink = engine::boundsOf(node.nodeToWorld(), sprite->getInkBox());
            if (window) ink = engine::intersection(ink, *window);
            shown[*owner].ink = engine::unionOf(shown[*owner].ink, ink);
        }
        for (const auto& child : node.getChildren()) visit(*child, opacity, window, owner);
    }

    std::unordered_map<const Layer*, const ScrollLayer*> m_items;
    const Node* m_popup;
};

/// What becomes of a touch at a point of a button, followed down the responders from the screen's root as the
/// layers hand it on.
struct Touch {
    bool reaches = false;
    /// What takes it instead, if anything does.
    std::shared_ptr<Layer> taker;
};

Touch touchAt(Layer& root, const Layer& button, Vec2 point) {
    std::unordered_set<const Node*> chain;
    for (const Node* node = &button; node; node = node->getParent()) chain.insert(node);

    Layer* at = &root;
    while (at != &button) {
        auto* scroll = dynamic_cast<ScrollLayer*>(at);
        const Layer::Responders responders =
            scroll ? scroll->container->touchResponders() : at->touchResponders();
        Layer* next = nullptr;
        for (const auto& responder : responders) {
            if (chain.contains(responder.get())) {
                const bool isButton = responder.get() == &button;
                const bool passes = responder->isTouchEnabled && responder->isVisible() &&
                                    (withinHitBox(*responder, point) ||
                                     (!isButton && responder->touchContainsExtendChildren));
                if (!passes) return {};
                next = responder.get();
                break;
            }
            if (responder->touchHit(point) && responder->swallowTouch) return {false, responder};
        }
        // A layer may hand touches on by itself, as a row of a list does to its button, which it switches on
        // for the purpose.
        if (!next) return {at != &root && withinHitBox(button, point)};
        at = next;
    }
    return {true};
}

/// The box in which the button and the layers that hand it its touches all take them.
Rect touchBoxOf(const Layer& button) {
    Rect box = engine::boundsOf(button.nodeToWorld(), hitBoxOf(button));
    for (const Node* node = button.getParent(); node; node = node->getParent()) {
        const auto* layer = dynamic_cast<const Layer*>(node);
        if (!layer || !layer->isTouchEnabled || layer->touchContainsExtendChildren) continue;
        box = engine::intersection(box, engine::boundsOf(layer->nodeToWorld(), hitBoxOf(*layer)));
    }
    return box;
}

std::vector<float> probesAlong(float low, float high) {
    const int steps = std::max(1, static_cast<int>(std::ceil((high - low) / kProbeStep)));
    std::vector<float> probes;
    for (int step = 0; step <= steps; ++step)
        probes.push_back(low + (high - low) * static_cast<float>(step) / static_cast<float>(steps));
    return probes;
}

/// Whether the layer draws more than a faint glow at the point, as a hit test that looks at pixels judges it.
bool drawsAt(Layer& layer, Vec2 point) {
    return !Utils::transparentHitTest(layer, layer.convertToNodeSpace(point));
}

/// The first point on the screen at which the button draws but a touch misses it, with what takes the touch
/// there. Where two buttons both draw, either may take it.
std::optional<std::pair<Vec2, Touch>> firstMiss(Layer& root, const Shown& shown, const Rect& screen) {
    const Rect seen = engine::intersection(shown.ink, screen);
    const Rect tried{seen.x + kSlack, seen.y + kSlack, seen.width - 2 * kSlack, seen.height - 2 * kSlack};
    if (tried.isEmpty()) return std::nullopt;
    for (const float y : probesAlong(tried.y, tried.high().y)) {
        for (const float x : probesAlong(tried.x, tried.high().x)) {
            const Vec2 point(x, y);
            Touch touch = touchAt(root, *shown.layer, point);
            if (touch.reaches || !drawsAt(*shown.layer, point)) continue;
            if (touch.taker && drawsAt(*touch.taker, point)) continue;
            return std::pair(point, std::move(touch));
        }
    }
    return std::nullopt;
}

/// The screen, and below it for a picture that is drawn to run off it there.
Rect withRunOff(Rect screen, const Layer& layer) {
    if (kRunOffTheBottom.contains(imageOf(layer))) {
        screen.height += screen.y + 10'000;
        screen.y = -10'000;
    }
    return screen;
}

std::string describe(const Layer& layer) {
    const std::string image = imageOf(layer);
    return fmt::format("{} {} {}", layer.className(), layer.getTag(), image.empty() ? "(no picture)" : image);
}

/// A server of the list of more games, which has none to give until it is told to.
struct GamesFeed {
    GamesFeed() {
        server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex);
            const auto reply = replies.find(request.path);
            if (reply == replies.end()) {
                response.status = 404;
                return;
            }
            response.set_content(reply->second.first, reply->second.second);
        });
        server.start();
    }

    void serve() {
        const std::lock_guard lock(mutex);
        std::string apps;
        for (const auto& [name, color] : {std::pair{"berry", kRed}, {"meadow", kGreen}, {"lagoon", kBlue}}) {
            engine::Bitmap(144, 144, color).save(icons / "icon.png");
            replies[fmt::format("/{}.png", name)] = {icons.read("icon.png"), "image/png"};
            apps += fmt::format(R"({}{{"name": "{}", "icon": "{}/{}.png", "url": "https://example.org/{}"}})",
                                apps.empty() ? "" : ", ", name, server.base, name, name);
        }
        replies["/feed"] = {R"({"apps": [)" + apps + "]}", "application/json"};
    }

    std::mutex mutex;
    /// The body and the type of each path's reply.
    std::map<std::string, std::pair<std::string, std::string>> replies;
    TempFolder icons;
    WebServer server;
};

/// A child who walks the whole road and looks over each screen and popup on the way.
struct Tourist : Child {
    Tourist(const host::Options& options, GamesFeed& feed)
        : Child(options), device(nameOf({options.device, 0})), feed(feed) {}

    /// Every fault that the player would find in what `top` shows, as one line each.
    std::vector<std::string> faults(const std::string& where, const Node& top, bool isPopup) {
        Layer& root = this->root();
        const Rect screen{G::visibleOrigin().x, G::visibleOrigin().y, G::visibleSize().width,
                          G::visibleSize().height};
        std::vector<std::string> found;
        for (const Shown& shown : Survey(top, isPopup).shown) {
            // What lies wholly off the screen has been slid away, as the strip is while a sidebar is out.
            if (engine::intersection(shown.ink, screen).isEmpty()) continue;
            if (!holds(withRunOff(screen, *shown.layer), shown.ink)) {
                found.push_back(fmt::format("{}: {} shows ink {} outside the screen {}", where,
                                            describe(*shown.layer), boxText(shown.ink), boxText(screen)));
            }
            if (const auto miss = shown.isButton ? firstMiss(root, shown, screen) : std::nullopt) {
                const auto& [point, touch] = *miss;
                found.push_back(fmt::format(
                    "{}: {} shows ink {} beyond its touch {}: a touch at ({:g}, {:g}) {}", where,
                    describe(*shown.layer), boxText(shown.ink), boxText(touchBoxOf(*shown.layer)), point.x,
                    point.y, touch.taker ? "goes to " + describe(*touch.taker) : "is taken by none"));
            }
        }
        return found;
    }
    void look(const std::string& where) { look(where, root(), false); }
    /// Tells each fault once for each stop of the road, where it is first seen.
    void look(const std::string& where, const Node& top, bool isPopup) {
        const std::string place = where + " on " + device;
        for (const std::string& fault : faults(place, top, isPopup)) {
            if (told.insert(fault.substr(place.size())).second) ADD_FAILURE() << fault;
        }
    }

    /// Opens a popup with the press, looks at it and closes it. A popup takes every touch, so only what it
    /// shows is looked at.
    void lookAtPopup(const std::string& where, const std::function<void()>& open) {
        const auto before = root().getChildren();
        open();
        wait(0.5);
        std::shared_ptr<Node> popup;
        for (const auto& child : root().getChildren()) {
            if (std::ranges::find(before, child) == before.end()) popup = child;
        }
        ASSERT_TRUE(popup) << "no " << where << " opened";
        look(where, *popup, true);
        press(closeOf(*popup));
    }
    static std::shared_ptr<Node> closeOf(const Node& node) {
        for (const auto& child : node.getChildren()) {
            if (const auto sprite = std::dynamic_pointer_cast<Sprite>(child);
                sprite && sprite->getTexture()->path().ends_with("/close.png"))
                return child;
            if (const auto below = closeOf(*child)) return below;
        }
        return nullptr;
    }
    /// The one that shows the icons of the more games, once it has them.
    static std::shared_ptr<Node> moreGamesButton(const Node& node) {
        for (const auto& child : node.getChildren()) {
            if (child->isVisible() && child->className() == "MoreGamesButton") return child;
            if (const auto below = moreGamesButton(*child)) return below;
        }
        return nullptr;
    }

    // On the way.

    /// Until the more-games button shows the icons of the games.
    void waitForTheFeed() {
        for (int seconds = 0; !G::moreGamesData().isReady() && seconds < 20; ++seconds) wait(1);
        ASSERT_TRUE(G::moreGamesData().isReady());
        wait(4);
    }
    MenuLayer& menu() const { return *find<MenuLayer>(root()); }
    void toggleTheMenu() { press(menu().getButton(MenuLayer::typeMenu), 0.8); }

    void turnThroughTheBench(const std::string& where) {
        for (int page = 1; page <= bench().pages; ++page) {
            turnTo(page);
            wait(0.3);
            look(fmt::format("{}, page {}", where, page));
        }
    }
    /// Scrolls along the list from its start to its end, looking at each new stretch of it.
    void scrollThrough(ScrollLayer& scroll, const std::string& where) {
        look(where);
        auto items = scroll.container->touchResponders();
        const int axis = scroll.direction;
        std::ranges::sort(items, [axis](const auto& a, const auto& b) {
            return axis == SCROLL_DIRECTION_VERTICAL ? a->getPosition().y > b->getPosition().y
                                                     : a->getPosition().x < b->getPosition().x;
        });
        for (const auto& item : items) {
            const Vec2 before = scroll.scrollView->getContentOffset();
            scrollToShow(scroll, *item, [this](Vec2 from, Vec2 to) {
                drag(0.1, {from, to});
                wait(0.4);
            });
            if (scroll.scrollView->getContentOffset() != before)
                look(fmt::format("{}, at item {}", where, item->getTag()));
        }
    }
    /// Each category's sidebar, the palette of the first that has one, and on to the next screen.
    void lookRoundTheRoom(const std::string& room) {
        const auto strip = [this] { return find<DressStrip>(root()); };
        scrollThrough(*strip(), room + " strip");
        const DressBenchRows rows = *getGameContextInstance().m_benchTable;
        bool paletteSeen = false;
        for (int row = 1; row <= static_cast<int>(rows.size()); ++row) {
            if (find<Sidebar>(root())->getPosition().x < G::canvasSize().width)
                press(root().getChildByTag(DressupTag::ShowBenchButton));
            pickFrom(*strip(), row);
            wait(0.5);
            scrollThrough(*find<Sidebar>(root()), fmt::format("{} sidebar {}", room, row));
            const int tag = rows[row - 1].frontPartTable.tag;
            if (!paletteSeen && (tag == DressupTag::Dress || tag == DressupTag::Top)) {
                pick(std::min(2, rows[row - 1].benchInfo.numItems));
                wait(0.5);
                look(room + " palette");
                paletteSeen = true;
            }
        }
        EXPECT_TRUE(paletteSeen) << room;
        press(root().getChildByTag(DressupTag::ShowBenchButton));
        pickFrom(*strip(), static_cast<int>(rows.size()) + 1);
    }

    const std::string device;
    GamesFeed& feed;
    std::set<std::string> told;
};

/// The road's screens and popups, in the order of the road; each one moves on from where the last one left
/// the player, and looks round there once or more.
struct Stop {
    const char* name;
    std::function<void(Tourist&)> visit;
};

const Stop kRoad[] = {
    {"title",
     [](Tourist& t) {
         t.wait(5);
         t.look("title");
     }},
    {"title with the list of more games",
     [](Tourist& t) {
         t.feed.serve();
         t.waitForTheFeed();
         t.look("title with the feed");
         t.lookAtPopup("more games popup", [&t] { t.press(Tourist::moreGamesButton(t.root()), 1); });
     }},
    {"girl selection",
     [](Tourist& t) {
         t.press(images().home.play.image);
         t.waitFor(scene_selection_One);
         t.look("girl selection");
     }},
    {"map",
     [](Tourist& t) {
         t.press(images().selection.name_brand[2][2].image, 1.3);
         t.press(images().selection.forward[1].image);
         t.waitFor(scene_map);
         t.look("map");
     }},
    {"spa",
     [](Tourist& t) {
         t.press(images().map.brand.spa.image);
         t.waitFor(scene_spa);
         t.wait(1);
         t.turnThroughTheBench("spa");
         t.toggleTheMenu();
         t.look("spa with the menu open");
         t.toggleTheMenu();
     }},
    {"make-up",
     [](Tourist& t) {
         t.press(t.bench().getLastPage().back());
         t.waitFor(scene_makeup);
         t.wait(1);
         t.turnThroughTheBench("make-up");
         t.turnTo(1);
         t.press(t.bench().getTool(1, 1));
         t.scrollThrough(*find<Sidebar>(t.root()), "make-up sidebar");
     }},
    {"dress-up",
     [](Tourist& t) {
         t.turnTo(t.bench().pages);
         t.press(t.bench().getLastPage().back());
         t.waitFor(scene_dress);
         t.wait(1.5);
         t.lookRoundTheRoom("dress-up");
         t.waitFor(scene_show);
     }},
    {"partner's dress-up",
     [](Tourist& t) {
         t.press(G::menu().common.manadd.image, 1.1);
         t.press(G::menu().common.mandress.image);
         t.waitFor(scene_dress_sec);
         t.wait(1.5);
         t.lookRoundTheRoom("partner's dress-up");
         t.waitFor(scene_show);
     }},
    {"show",
     [](Tourist& t) {
         t.wait(1);
         t.look("show");
         t.toggleTheMenu();
         t.look("show with the menu open");
     }},
    {"popups",
     [](Tourist& t) {
         t.lookAtPopup("rate popup", [&t] { t.press(t.menu().getButton(MenuLayer::typeRateUs), 1); });
         t.lookAtPopup("photo popup", [&t] { t.chooseFromMenu(MenuLayer::typeCamera); });
         t.toggleTheMenu();
         t.lookAtPopup("more games popup from the menu",
                       [&t] { t.press(t.menu().getButton(MenuLayer::typeMorePage), 1); });
     }},
};

struct Ink : testing::TestWithParam<Device> {
    GamesFeed feed;
};

INSTANTIATE_TEST_SUITE_P(, Ink, testing::ValuesIn(kAllDevices), nameOf);

TEST_P(Ink, EveryButtonAndIconOfTheRoadShowsOnTheScreenAndTakesTheTouchesOnItsInk) {
    Tourist tourist({.device = GetParam(), .feedUrl = feed.server.base + "/feed", .scene = scene_home}, feed);
    for (const Stop& stop : kRoad) {
        SCOPED_TRACE(stop.name);
        tourist.told.clear();
        stop.visit(tourist);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
