/*
 * Fetches the advert bridge from the Host and passes event names to its callback, if set.
 */
#include "host/adverts/AdsPopupManager.h"

#include "host/Host.h"

namespace host {

AdsPopupManager& AdsPopupManager::sharedManager() {
    return Host::get().adverts();
}

void AdsPopupManager::report(std::string_view event) const {
    if (m_callback) m_callback(event);
}

}  // namespace host
