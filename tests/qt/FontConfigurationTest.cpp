// The program loads fontconfig's configuration itself: a program must then see what fontconfig's
// own first load would have given it, and a configuration that does not load cleanly is left to
// fontconfig's own fallbacks.
#include "qt/FontConfiguration.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

std::set<std::string> Strings(FcStrList* list) {
  std::set<std::string> strings;
  while (const FcChar8* string = FcStrListNext(list))
    strings.insert(reinterpret_cast<const char*>(string));
  FcStrListDone(list);
  return strings;
}

// What a program sees of a configuration: its files, font and cache directories, its fonts, and
// the whole of what it picks for a few requests, rendering settings included.
struct Seen {
  std::set<std::string> files, fontDirectories, cacheDirectories, fonts, matches;
  bool operator==(const Seen&) const = default;
};

Seen SeenIn(FcConfig* config) {
  Seen seen{Strings(FcConfigGetConfigFiles(config)),
            Strings(FcConfigGetFontDirs(config)),
            Strings(FcConfigGetCacheDirs(config)),
            {},
            {}};
  const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
  for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
      seen.fonts.insert(reinterpret_cast<const char*>(file));
  }
  for (const char* request : {"MS Sans Serif:pixelsize=11", "FreeSans:bold:italic:pixelsize=32",
                              "sans-serif:pixelsize=12", "monospace"}) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(request));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    if (match != nullptr) {
      FcChar8* text = FcNameUnparse(match);
      seen.matches.insert(reinterpret_cast<const char*>(text));
      FcStrFree(text);
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
  }
  return seen;
}

// Loads the configuration as the program does, from nothing, and compares what the current
// configuration shows with a configuration fontconfig loads by itself.
void ExpectTheSameAsFontconfigsOwnLoad() {
  FcFini();
  zorvik::LoadFontConfiguration();
  const Seen ours = SeenIn(FcConfigGetCurrent());
  FcConfig* own = FcInitLoadConfigAndFonts();
  ASSERT_NE(own, nullptr);
  const Seen expected = SeenIn(own);
  FcConfigDestroy(own);
  EXPECT_FALSE(expected.cacheDirectories.empty());
  EXPECT_EQ(ours.files, expected.files);
  EXPECT_EQ(ours.fontDirectories, expected.fontDirectories);
  EXPECT_EQ(ours.cacheDirectories, expected.cacheDirectories);
  EXPECT_EQ(ours.fonts, expected.fonts);
  EXPECT_EQ(ours.matches, expected.matches);
}

TEST(FontConfigurationTest, SeesWhatFontconfigsOwnLoadGives) {
  unsetenv("FONTCONFIG_FILE");
  ExpectTheSameAsFontconfigsOwnLoad();
  EXPECT_EQ(SeenIn(FcConfigGetCurrent()).matches.size(), 4u);
}

TEST(FontConfigurationTest, LeavesWhatDoesNotLoadCleanlyToFontconfig) {
  const std::filesystem::path directory =
      std::filesystem::temp_directory_path() / "zorvik-font-configuration-test";
  std::filesystem::create_directories(directory);
  const struct {
    const char* name;
    const char* text;  // nullptr: no such file
  } cases[] = {
      {"missing.conf", nullptr},
      {"no-cache-directory.conf", "<fontconfig><dir>/usr/share/fonts</dir></fontconfig>"},
      {"malformed.conf",
       "<fontconfig><dir>/usr/share/fonts</dir><cachedir>/var/cache/fontconfig</cachedir>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path file = directory / c.name;
    if (c.text != nullptr) std::ofstream(file) << c.text;
    setenv("FONTCONFIG_FILE", file.c_str(), 1);
    ExpectTheSameAsFontconfigsOwnLoad();
  }
  unsetenv("FONTCONFIG_FILE");
  std::filesystem::remove_all(directory);
}

}  // namespace
