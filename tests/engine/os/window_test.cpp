/*
 * Checks how a portrait picture is fitted into windows of different shapes and centred there.
 */
#include "engine/os/window.h"

#include <gtest/gtest.h>

namespace Ostrel {
namespace {

TEST(Window, KeepsAPortraitPictureInTheMiddle) {
  // A height of 1080 allows a width of 810, which leaves (1920 - 810) / 2 = 555 on either side.
  const struct {
    glm::ivec2 window, corner, size;
  } cases[] = {{{540, 960}, {0, 0}, {540, 960}},
               {{1920, 1080}, {555, 0}, {810, 1080}},
               {{300, 1000}, {0, 150}, {300, 700}},
               {{0, 0}, {0, 0}, {1, 1}}};
  for (const auto& c : cases) {
    const PictureArea picture = PortraitPicture(c.window);
    EXPECT_TRUE(picture.corner == c.corner && picture.size == c.size) << c.window.x;
  }
}

}  // namespace
}  // namespace Ostrel
