#include "qt/FontConfiguration.h"

#if ZORVIK_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace zorvik {

#if ZORVIK_HAVE_FONTCONFIG

namespace {

bool HasCacheDirectories(FcConfig* config) {
  FcStrList* directories = FcConfigGetCacheDirs(config);
  if (directories == nullptr) return false;
  const bool any = FcStrListNext(directories) != nullptr;
  FcStrListDone(directories);
  return any;
}

}  // namespace

void LoadFontConfiguration() {
  FcConfig* config = FcConfigCreate();
  if (config == nullptr) return;
  if (FcConfigParseAndLoad(config, nullptr, FcTrue) && HasCacheDirectories(config) &&
      FcConfigBuildFonts(config))
    FcConfigSetCurrent(config);  // takes a reference of its own
  FcConfigDestroy(config);
}

#else

void LoadFontConfiguration() {}

#endif

}  // namespace zorvik
