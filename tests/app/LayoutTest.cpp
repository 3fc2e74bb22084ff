#include <gtest/gtest.h>

#include "support/WindowFixture.h"

using LayoutTest = WindowFixture;

TEST_F(LayoutTest, WindowHasItsFixedClientArea) {
  EXPECT_EQ(form->width(), 1083);
  EXPECT_EQ(form->height(), 958);
  EXPECT_EQ(form->windowTitle().toStdString(), "Gryx simulator");
}
