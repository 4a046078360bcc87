/*
 * Keeps a tree in which parents own their children and children point back plainly, and passes
 * events, transforms and tints down it. Adding and removing send the events that fit the parent's
 * presence; each node takes on its new presence first, then tells its children, then runs its own
 * hook. Hooks may change the tree in mid-event, so the code around them keeps nodes alive, walks
 * copies of the child list and checks parents again. Drawing relies on the children staying
 * sorted.
 */
#include "engine/scene/Node.h"

#include <cxxabi.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/Director.h"

namespace engine {

Node::Node() {
    ++s_liveCount;
}

Node::~Node() {
    stopAllActions();
    // A child that is also held elsewhere outlives this node, and could not be added again while
    // it still named a parent.
    for (const auto& child : m_children) child->m_parent = nullptr;
    --s_liveCount;
}

std::string Node::className() const {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled.get();
    // Without a colon, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

void Node::addChild(std::shared_ptr<Node> child, int zOrder, int tag) {
    if (child) child->m_tag = tag;
    addChild(std::move(child), zOrder);
}

void Node::addChild(std::shared_ptr<Node> child, int zOrder) {
    if (child) child->setZOrder(zOrder);
    addChild(std::move(child));
}

void Node::addChild(std::shared_ptr<Node> child) {
    if (!child) return;  // a sprite or emitter whose file would not load: play goes on without it
    if (child->m_parent) throw std::logic_error("a node cannot have two parents");
    child->m_parent = this;
    child->m_arrival = m_childrenAdded++;
    Node& added = *child;
    insertByZOrder(std::move(child));

    // A hook may drop the last reference to this node. Unlike shared_from_this, this gives null
    // instead of throwing when no shared pointer owns the node yet, as in a constructor.
    const auto keepAlive = weak_from_this().lock();
    if (isOnStage()) added.send(NodeEvent::Enter);
    // A parent that is still Arriving passes this event on later, when its own comes.
    if (m_presence == Presence::Present) added.send(NodeEvent::EnterTransitionFinish);
}

void Node::insertByZOrder(std::shared_ptr<Node> child) {
    const auto order = [](const std::shared_ptr<Node>& node) {
        return std::pair(node->m_zOrder, node->m_arrival);
    };
    // Sorts by z order, then arrival: among (0, 0), (0, 1) and (1, 2), a new (0, 3) goes in before
    // (1, 2).
    const auto place = std::ranges::upper_bound(m_children, order(child), {}, order);
    m_children.insert(place, std::move(child));
}

void Node::removeChild(Node& child, Cleanup cleanup) {
    if (child.m_parent != this) return;
    const auto keepAlive = weak_from_this().lock();
    const auto leaving = child.shared_from_this();

    // It still knows its parent while it leaves, and its hooks may already have taken it elsewhere.
    leaving->send(NodeEvent::ExitTransitionStart);
    leaving->send(NodeEvent::Exit);
    if (leaving->m_parent != this) return;
    leaving->m_parent = nullptr;
    std::erase(m_children, leaving);
    if (cleanup == Cleanup::Yes) leaving->send(NodeEvent::Cleanup);
}

void Node::removeAllChildren(Cleanup cleanup) {
    const auto keepAlive = weak_from_this().lock();
    // Works on a copy, since each removal erases from the list; a child that a hook has moved
    // elsewhere is skipped by removeChild.
    for (const auto& child : std::vector(m_children)) removeChild(*child, cleanup);
}

void Node::removeFromParent(Cleanup cleanup) {
    if (m_parent) m_parent->removeChild(*this, cleanup);
}

std::shared_ptr<Node> Node::getChildByTag(int tag) const {
    std::shared_ptr<Node> first;
    for (const auto& child : m_children) {
        // The list is sorted by z order first, so the earliest arrival may stand anywhere in it.
        if (child->m_tag == tag && (!first || child->m_arrival < first->m_arrival)) first = child;
    }
    return first;
}

void Node::setZOrder(int zOrder) {
    m_zOrder = zOrder;
    if (!m_parent) return;
    // Keeps the node alive while the list lets go of it. Its arrival number stays, so a node that
    // returns to its old z order regains its old place among equals.
    auto self = shared_from_this();
    std::erase(m_parent->m_children, self);
    m_parent->insertByZOrder(std::move(self));
}

void Node::send(NodeEvent event) {
    if (!changePresence(event)) return;
    const Presence presence = m_presence;
    // A child that a hook adds during the walk is not in the copy; addChild sends it the events it
    // needs.
    for (const auto& child : std::vector(m_children)) {
        if (child->m_parent == this) child->send(event);
        if (m_presence != presence) return;  // a child's hook has removed this node meanwhile
    }
    onNodeEvent(event);
}

// Hooks add and remove nodes while an event travels, so a node ignores an event that does not fit its state.
bool Node::changePresence(NodeEvent event) {
    const auto moveOn = [this](bool fits, Presence next) {
        if (fits) m_presence = next;
        return fits;
    };
    switch (event) {
        case NodeEvent::Enter: return moveOn(!isOnStage(), Presence::Arriving);
        case NodeEvent::EnterTransitionFinish:
            return moveOn(m_presence == Presence::Arriving, Presence::Present);
        case NodeEvent::ExitTransitionStart:
            return moveOn(isOnStage() && m_presence != Presence::Leaving, Presence::Leaving);
        case NodeEvent::Exit: return moveOn(isOnStage(), Presence::OffStage);
        // Fits every presence, so it also reaches nodes that never came on stage.
        case NodeEvent::Cleanup: stopAllActions(); return true;
    }
    return false;
}

Transform Node::nodeToParent() const {
    const Vec2 anchor = m_anchorPoint * m_contentSize.extent();
    Transform transform = placement({0, 0}, m_scale, m_rotation);
    // Moves the turned and scaled anchor back to where it belongs. With size 100 by 50, anchor
    // 0.5, scale 2 and position 0, the anchor (50, 25) lands on (100, 50); ignoring the anchor
    // gives a shift of (-50, -25), so the centre stays at (50, 25).
    const Vec2 anchorShift = (m_ignoresAnchorForPosition ? anchor : Vec2(0)) - apply(transform, anchor);
    transform[2] = {m_position + anchorShift, 1};
    return transform;
}

Transform Node::nodeToWorld() const {
    return m_parent ? m_parent->nodeToWorld() * nodeToParent() : nodeToParent();
}

ActionHandle Node::runAction(Action action, std::optional<int> tag) {
    // Actions that are over stay listed until here or stopAllActions, which is why the lookups
    // test isOver.
    std::erase_if(m_actions, [](const auto& running) { return running->isOver(); });
    m_actions.push_back(std::make_shared<RunningAction>(std::move(action), this, tag));
    Director::get().scheduler().add(m_actions.back());
    return ActionHandle(m_actions.back());
}

ActionHandle Node::getActionByTag(int tag) const {
    for (const auto& action : m_actions) {
        if (!action->isOver() && action->tag() == tag) return ActionHandle(action);
    }
    return {};
}

void Node::stopAllActions() {
    // Empties the member first, so the loop has a list of its own.
    for (const auto& action : std::exchange(m_actions, {})) action->stop();
}

size_t Node::getNumberOfRunningActions() const {
    return static_cast<size_t>(
        std::ranges::count_if(m_actions, [](const auto& action) { return !action->isOver(); }));
}

void Node::visit(Renderer& renderer, const DrawState& parent) {
    if (!m_isVisible) return;
    const Tint shade(m_brightness, m_brightness, m_brightness, 1);
    drawWithChildren(renderer, {parent.transform * nodeToParent(), parent.tint * toTint(m_color) * shade});
}

void Node::drawWithChildren(Renderer& renderer, const DrawState& state) {
    auto child = m_children.begin();
    // One iterator serves both loops because the list is sorted; drawing must not add or remove
    // children here.
    for (; child != m_children.end() && (*child)->m_zOrder < 0; ++child) (*child)->visit(renderer, state);
    draw(renderer, state);
    for (; child != m_children.end(); ++child) (*child)->visit(renderer, state);
}

}  // namespace engine
