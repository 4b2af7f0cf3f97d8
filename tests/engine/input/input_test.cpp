/*
 * Pushes raw finger events and checks what the signals report in the next frame. Pushed events
 * wait until RunFrames; each finger that is still down is then also reported as held. The lines
 * read as event, index, horizontal movement and, over the interface, "ui".
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

#include "engine/ui/builder.h"
#include "support/world_test.h"

namespace Ostrel {
namespace {

using testing::ElementsAre;

class Fingers : public WorldTest {
 protected:
  Fingers() {
    Record(input.onFingerDown, "down");
    Record(input.onFingerUpdate, "held");
    Record(input.onFingerUp, "up");
  }

  void Record(Signal<const Finger&>& signal, const char* what) {
    signal.AddListener({world, [this, what](const Finger& finger) {
                          heard.push_back(fmt::format("{} {} {}{}", what, finger.index,
                                                      finger.Delta().x,
                                                      finger.IsOverUi() ? " ui" : ""));
                        }});
  }

  std::vector<std::string> Frame() {
    RunFrames();
    // Hands over the lines and empties the list, so each call returns one frame's events.
    return std::exchange(heard, {});
  }

  Input& input = Input::Get();
  std::vector<std::string> heard;
};

TEST_F(Fingers, AreReportedEveryFrameUnderTheLowestFreeIndex) {
  input.PushFingerDown(70, {10, 10});
  input.PushFingerDown(90, {20, 10});
  EXPECT_THAT(Frame(), ElementsAre("down 0 0", "down 1 0", "held 0 0", "held 1 0"));
  input.PushFingerMove(90, {22, 10});
  // Moves within a frame add up: 20 to 22 to 25 is reported once, as 5.
  input.PushFingerMove(90, {25, 10});
  input.PushFingerUp(70, {10, 10});
  // No finger with this id is down, so nothing is reported.
  input.PushFingerUp(3, {0, 0});
  EXPECT_THAT(Frame(), ElementsAre("up 0 0", "held 1 5"));
  // Takes index 0, which finger 70 has given up, while finger 90 keeps index 1. The cancel then
  // lifts both.
  input.PushFingerDown(5, {0, 0});
  input.PushCancel();
  EXPECT_THAT(Frame(), ElementsAre("down 0 0", "up 0 0", "up 1 0"));
}

TEST_F(Fingers, BeyondTheLastSlotAreDropped) {
  for (int id = 0; id < 2 * Input::kMaxFingers; ++id) input.PushFingerDown(id, {1, 1});
  RunFrames();
  EXPECT_EQ(input.FingerCount(), Input::kMaxFingers);
}

TEST_F(Fingers, AreOverTheUiOnlyWhereItTakesTouches) {
  const ui::Builder root = ui::Canvas::Create("Canvas").GetObject();
  // The fill takes no touches; only the card on it does.
  root.Fill(kWhite);
  root.Child("Card").Size(200).BlocksTouch();
  input.PushFingerDown(0, {270, 480});
  EXPECT_THAT(Frame(), ElementsAre("down 0 0 ui", "held 0 0 ui"));
  // Sixty pixels to the right the finger is off the card and loses its "ui" mark, though it went
  // down on it.
  input.PushFingerMove(0, {330, 480});
  EXPECT_THAT(Frame(), ElementsAre("held 0 60"));
}

}  // namespace
}  // namespace Ostrel
