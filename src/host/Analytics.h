#pragma once

#include <string>

namespace host {

/// Reports to nobody: it only notes that the game asked for it.
class Analytics {
public:
    static void startSession(const std::string& key);
    bool isStarted() const { return m_isStarted; }

private:
    bool m_isStarted = false;
};

}  // namespace host
