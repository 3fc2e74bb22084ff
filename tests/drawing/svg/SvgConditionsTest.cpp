/*
 * Checks which language codes UserLanguages takes from the locale variables, and in what order. It
 * reads them through the lookup function it is given, so each row fills gEnvironment and FromTable
 * answers from there.
 */
#include "drawing/svg/SvgConditions.h"

#include <gtest/gtest.h>

#include <map>

namespace {

std::map<std::string, std::string> gEnvironment;

const char* FromTable(const char* name) {
  const auto it = gEnvironment.find(name);
  // Null stands for an unset variable, as with getenv. The pointer to a set one lasts only until
  // gEnvironment changes.
  return it == gEnvironment.end() ? nullptr : it->second.c_str();
}

TEST(SvgConditions, TheUsersLanguagesAreThoseOfTheMessageCatalogues) {
  static const struct {
    std::map<std::string, std::string> environment;
    std::vector<std::string> languages;
  } cases[] = {
      {{}, {}},
      {{{"LANG", "de_AT.UTF-8@euro"}}, {"de"}},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, {"fr"}},  // LC_MESSAGES before LANG
      {{{"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "it_IT"}}, {"it"}},            // LC_ALL before both
      {{{"LANG", "pt_BR"}, {"LANGUAGE", "gsw:de_CH:pt"}}, {"gsw", "de", "pt"}},
      {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, {}},  // the C locale takes no LANGUAGE
      {{{"LANG", "POSIX"}}, {}},
      {{{"LANG", "de_DE"}, {"LANGUAGE", ":x:German:de"}}, {"de"}},  // not language codes: passed over
  };
  for (const auto& c : cases) {
    gEnvironment = c.environment;
    EXPECT_EQ(UserLanguages(FromTable), c.languages) << c.languages.size();
  }
}

}  // namespace
