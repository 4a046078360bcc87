#pragma once

#include <iosfwd>

#include "drive/Arguments.h"
#include "drive/Monkey.h"
#include "drive/Reports.h"

namespace drive {

/// Carries out script commands on a host; README.md beside this file lists them. Make it before the
/// application is launched, so that it hears the first sounds.
class Driver {
public:
    explicit Driver(host::Host& host);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// A bad command does nothing and answers {"error": ...}.
    Json execute(const std::string& line);

    /// One flushed line of JSON for each command. Blank lines and those that begin with # are no commands.
    void run(std::istream& script, std::ostream& answers);

private:
    using Work = std::function<Json()>;

    /// Reads all the arguments before anything happens.
    Work parse(const std::string& command, Arguments& arguments);
    Work touch(engine::TouchPhase phase, engine::Vec2 point);
    Work drag(Arguments& arguments);
    Work answer(int button);
    Work shot(const std::string& file);

    host::Host& m_host;
    Player m_player;
    Monkey m_monkey;
    std::vector<std::string> m_effectsStarted;
    engine::Vec2 m_finger{0};
};

}  // namespace drive
