// The system's font configuration, read before Qt asks for it.
#pragma once

namespace zorvik {

// Loads fontconfig's configuration (the system's and the player's files, and the font caches)
// and makes it the current one, which Qt's font database then takes as it is. Fontconfig's own
// first load also reads every configuration template the system ships, enabled or not, only to
// collect their descriptions for configuration tools: a good part of the program's start-up. Where
// the configuration does not load cleanly, fontconfig is left to its own first load and its
// fallbacks. Does nothing where there is no fontconfig.
void LoadFontConfiguration();

}  // namespace zorvik
