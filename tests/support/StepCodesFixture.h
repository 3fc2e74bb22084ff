#pragma once
// A window whose paced steps are recorded by their direction codes.
#include <cstdint>
#include <vector>

#include "support/WindowFixture.h"

class StepCodesFixture : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    M().pacing.onStep = [this](std::uint8_t d) { codes.push_back(d); };
  }
  // Puts the carriage at (x, y) and forgets the codes so far.
  void PlaceAt(std::int16_t x, std::int16_t y) {
    C().posX = x;
    C().posY = y;
    codes.clear();
  }

  std::vector<std::uint8_t> codes;
};
