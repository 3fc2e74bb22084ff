// The drawing stages' test programs run without Qt, in a locale with a comma decimal separator,
// so that reading and formatting numbers never lean on the locale.
#include <clocale>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  return RUN_ALL_TESTS();
}
