#pragma once

#include <map>
#include <string>

#include "base/Run.h"

namespace base {

/// The ids of the events that the application hands to its current scene.
class Event {
public:
    /// Its data is the name of what the advert did.
    static constexpr int AdEvent = 1;

    /// The loader of its module: starts the count again, with the advert event first.
    static void load() {
        perRun<Event>().M_COUNT = 0;
        addEvent("AdEvent");
    }

    /// Gives the name the next id.
    static int addEvent(const std::string& name) {
        Event& registry = perRun<Event>();
        return registry.m_ids[name] = ++registry.M_COUNT;
    }

    static int idOf(const std::string& name) { return perRun<Event>().m_ids.at(name); }

private:
    int M_COUNT = 0;
    std::map<std::string, int> m_ids;
};

}  // namespace base
