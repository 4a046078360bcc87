#pragma once

namespace host {

/// A card about the game, shown over it until it is closed.
class AboutUsPage {
public:
    static const AboutUsPage& sharedInstance();
    void show() const;
};

}  // namespace host
