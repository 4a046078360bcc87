/*
 * Opens a picture card with a title and a single Close button on the host's overlay.
 */
#include "host/AboutUsPage.h"

#include "host/Host.h"

namespace host {

const AboutUsPage& AboutUsPage::sharedInstance() {
    static constexpr AboutUsPage kPage;
    return kPage;
}

void AboutUsPage::show() const {
    Popup page = makeCard("host/about.png");
    page.dialog = DialogText{.title = "About", .buttons = {"Close"}};
    Host::get().overlay().open(std::move(page));
}

}  // namespace host
