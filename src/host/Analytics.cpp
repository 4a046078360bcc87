/*
 * Marks the current host's analytics as started and logs it; the key is ignored.
 */
#include "host/Analytics.h"

#include "engine/core/Log.h"
#include "host/Host.h"

namespace host {

void Analytics::startSession(const std::string& /*key*/) {
    Host::get().analytics().m_isStarted = true;
    engine::log("analytics started");
}

}  // namespace host
