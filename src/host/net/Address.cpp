/*
 * Recognises web addresses and passes an address to SDL to open.
 */
#include "host/net/Address.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace host {

bool isWebAddress(std::string_view url) {
    const auto beginsWith = [&](std::string_view scheme) {
        return url.size() > scheme.size() && SDL_strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
    };
    return (beginsWith("http://") || beginsWith("https://")) &&
           std::ranges::none_of(url, [](unsigned char c) { return std::iscntrl(c); });
}

void openInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) engine::log("cannot open a browser: {}", SDL_GetError());
}

}  // namespace host
