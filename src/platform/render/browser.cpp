/*
 * Hands a web address to SDL, which opens it outside the game, and logs a warning when that fails.
 */
#include "platform/render/browser.h"

#include <SDL.h>

#include "platform/base/log.h"

namespace varnokast {

void OpenInBrowser(const std::string& url) {
  if (!SDL_WasInit(SDL_INIT_VIDEO) || !(url.starts_with("https://") || url.starts_with("http://"))) return;
  if (SDL_OpenURL(url.c_str()) != 0) LogWarning("{} could not be opened: {}", url, SDL_GetError());
}

}  // namespace varnokast
