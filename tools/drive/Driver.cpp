/*
 * Reads script lines, carries each out on the host and answers in JSON. A command runs in two
 * stages: parse takes the arguments and returns a Work, and execute calls that only once it knows
 * that no words are left over. The monkey plays through the same Player as the script, while
 * touches go straight to the host. Names of started sound effects gather between state commands.
 */
#include "drive/Driver.h"

#include <fmt/core.h>

#include <istream>
#include <ostream>
#include <utility>

namespace drive {
using engine::TouchPhase;
using engine::Vec2;
namespace {

/// Work that has nothing to say.
template <typename Function>
std::function<Json()> silent(Function function) {
    // Turns a function without a result into a Work that answers with an empty object.
    return [function] {
        function();
        return Json::object();
    };
}

}  // namespace

// Without a seed in the host's options the monkey gets 1, so its choices do not vary from run to
// run by themselves.
Driver::Driver(host::Host& host)
    : m_host(host), m_player(host), m_monkey(m_player, host.options().seed.value_or(1)) {
    host.director().audio().onEffectStarted = [this](const std::string& path) {
        m_effectsStarted.push_back(path);
    };
}

Driver::~Driver() {
    // The callback holds a pointer to this driver, so it must not stay behind on a host that lives
    // longer.
    m_host.director().audio().onEffectStarted = nullptr;
}

void Driver::run(std::istream& script, std::ostream& answers) {
    // Skipping white space first passes over blank lines as well as indentation, so a # counts as
    // a comment even when indented.
    for (std::string line; std::getline(script >> std::ws, line);) {
        if (line.starts_with('#')) continue;
        // Bytes that are not valid UTF-8 are replaced, where dump would otherwise throw. The flush
        // lets a program at the other end of a pipe wait for each answer.
        answers << execute(line).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
}

Json Driver::execute(const std::string& line) {
    try {
        Arguments arguments(line);
        const Work work = parse(arguments.word(), arguments);
        arguments.expectEnd();
        // Inside the try as well, since a shot finds out only here that its file cannot be
        // written.
        return work();
    } catch (const BadCommand& error) {
        return {{"error", error.what()}};
    }
}

Driver::Work Driver::parse(const std::string& command, Arguments& arguments) {
    if (command == "wait") return silent([this, seconds = arguments.seconds()] { m_player.wait(seconds); });
    if (command == "down") return touch(TouchPhase::Began, arguments.point());
    if (command == "move") return touch(TouchPhase::Moved, arguments.point());
    if (command == "up") return touch(TouchPhase::Ended, arguments.point());
    // Takes no point of its own: the touch is cancelled where the last down, move or up left the
    // finger. Taps and drags do not change that place.
    if (command == "cancel") return touch(TouchPhase::Cancelled, m_finger);
    if (command == "tap") return silent([this, point = arguments.point()] { m_player.tap(point); });
    if (command == "drag") return drag(arguments);
    if (command == "back") return silent([this] { m_host.backKey(); });
    if (command == "background") return silent([this] { m_host.enterBackground(); });
    if (command == "foreground") return silent([this] { m_host.enterForeground(); });
    if (command == "answer") return answer(arguments.count(1));
    if (command == "monkey")
        return [this, inputs = arguments.count(0)] { return Json{{"scenes", m_monkey.play(inputs)}}; };
    if (command == "shot") return shot(arguments.rest());
    if (command == "frames")
        return [this, count = arguments.count(1)] { return timeFrames(m_player, count); };
    // The exchange empties the list, so each state reports only the effects started since the one
    // before.
    if (command == "state") return [this] { return stateOf(m_player, std::exchange(m_effectsStarted, {})); };
    if (command == "tree") {
        const auto scene = m_host.director().getRunningScene();
        if (!scene) throw BadCommand("no scene is running");
        return [scene] { return treeOf(*scene); };
    }
    throw BadCommand(fmt::format("there is no command called '{}'", command));
}

Driver::Work Driver::touch(TouchPhase phase, Vec2 point) {
    return silent([=, this] {
        m_finger = point;
        m_host.touch(phase, point);
    });
}

Driver::Work Driver::drag(Arguments& arguments) {
    const double seconds = arguments.seconds();
    std::vector<Vec2> path;
    while (path.size() < 2 || !arguments.isEmpty()) path.push_back(arguments.point());
    return silent([=, this] { m_player.drag(seconds, path); });
}

Driver::Work Driver::answer(int button) {
    const host::Popup* popup = m_host.overlay().top();
    if (!popup) throw BadCommand("no dialog or advert is open");
    const int buttons = static_cast<int>(popup->buttons.size());
    // Too high a number is an error for a dialog, but for an advert it means the last button: with
    // 2 buttons, answer 5 becomes min(5, 2) - 1 = 1, counted from 0.
    if (button > buttons && popup->dialog)
        throw BadCommand(fmt::format("the dialog has no button {}", button));
    return silent([=, this] { m_host.overlay().answer(static_cast<size_t>(std::min(button, buttons) - 1)); });
}

Driver::Work Driver::shot(const std::string& file) {
    return silent([=, this] {
        if (!m_player.shot().save(std::filesystem::absolute(file))) throw BadCommand("cannot write " + file);
    });
}

}  // namespace drive
