/*
 * Drives the interface with simulated fingers and keys and checks which object answers. Each test
 * builds a small screen under one canvas, sends touches at screen points, and reads the result
 * from the click count or the widget itself. Touch points are in pixels while sizes and scroll
 * offsets are in canvas units, so a distance doubles on its way from finger to widget.
 */
#include "support/touch.h"

#include "engine/ui/builder.h"
#include "support/world_test.h"

namespace Ostrel::ui {
namespace {

using namespace Touch;

// At 540 by 960, half a pixel to a unit.
class Touching : public WorldTest {
 protected:
  static constexpr Vec2 kMiddle{270, 480};

  Builder CountingButton(const Builder& parent) {
    return parent.Button("Button", {world, [this] { ++clicks; }});
  }

  // Ten buttons 200 high in a view 600 high.
  ScrollView& AddList() {
    // The content is 10 * 200 = 2000 units long, so the offset runs from 0 to 2000 - 600 = 1400.
    const Builder view = root.Child("View").Size(600);
    const Builder content = view.Scroll().Column().FitContent();
    for (int i = 0; i < 10; ++i) CountingButton(content).Size(600, 200);
    RunFrames();
    return view.Get<ScrollView>();
  }

  Builder root = Canvas::Create("Canvas").GetObject();
  int clicks = 0;
};

TEST_F(Touching, AButtonClicksOnlyForAFingerThatLandsAndLiftsOnIt) {
  auto& button = CountingButton(root).Size(200).Get<Button>();
  Press(kMiddle);
  EXPECT_TRUE(button.IsPressed());
  Press(kMiddle, 1);
  Release(kMiddle, 1);
  Release(kMiddle);
  EXPECT_EQ(clicks, 1) << "a second finger adds no click";

  Press(kMiddle);
  Release({10, 10});
  Press({10, 10});
  Release(kMiddle);
  Press(kMiddle);
  Input::Get().PushCancel();
  RunFrames();
  EXPECT_FALSE(button.IsPressed());
  button.interactable = false;
  Tap(kMiddle);
  EXPECT_EQ(clicks, 1);

  button.interactable = true;
  // The button is 100 pixels wide, so 49 from its centre is just inside. At a scale of 0.9 the
  // half width is 45 and the same point lies outside, yet the click counts.
  const Vec2 edge = kMiddle + Vec2(49, 0);
  Press(edge);
  button.GetObject().SetLocalScale(0.9f);
  Release(edge);
  EXPECT_EQ(clicks, 2) << "it shrank from under the finger";
}

TEST_F(Touching, AButtonCoveredHiddenOrDestroyedUnderTheFingerDoesNotClick) {
  Object& button = CountingButton(root).GetObject();
  Object& block = root.Layer("Block").BlocksTouch().Hidden().GetObject();
  // Destroying must come last, because each round begins by switching the same button on again.
  const std::function<void()> interruptions[] = {
      [&] { block.SetActive(true); }, [&] { button.SetActive(false); }, [&] { button.Destroy(); }};
  for (const auto& interrupt : interruptions) {
    block.SetActive(false);
    button.SetActive(true);
    Press(kMiddle);
    interrupt();
    RunFrames();
    Release(kMiddle);
  }
  EXPECT_EQ(clicks, 0);
}

TEST_F(Touching, ALiftedObjectRisesOverLaterOnesUntilItIsPutBack) {
  const Builder group = root.Layer("Group");
  Object& button = CountingButton(group).GetObject();
  root.Layer("Dim").BlocksTouch().Add<Canvas>(10);
  EXPECT_FALSE(IsReachable(button));

  auto& lift = button.Add<Canvas>(15);
  Tap(button);
  EXPECT_EQ(clicks, 1);
  lift.takesTouch = false;
  EXPECT_FALSE(IsReachable(button));
  lift.takesTouch = true;
  group.Untouchable();
  EXPECT_FALSE(IsReachable(button));
  // The group is opened again first, so that only the loss of the button's own canvas can put it
  // out of reach.
  group.Get<AlphaGroup>().takesTouch = true;
  lift.Destroy();
  EXPECT_FALSE(IsReachable(button));
}

TEST_F(Touching, ADragThatStartsOnAButtonScrollsAndGlidesOn) {
  ScrollView& view = AddList();
  Drag(kMiddle, kMiddle + Vec2(0, 100));
  Release(kMiddle + Vec2(0, 100));
  const float atRelease = view.Offset();
  EXPECT_GT(atRelease, 150);
  RunFrames(10);
  EXPECT_GT(view.Offset(), atRelease + 50);

  // The list is still gliding here, so this tap stops it and is not passed on to the button
  // underneath.
  Tap(kMiddle);
  const float caught = view.Offset();
  RunFrames(10);
  EXPECT_EQ(view.Offset(), caught);
  EXPECT_EQ(clicks, 0) << "neither the drag nor the catch is a tap";
  Tap(kMiddle);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Touching, AListSpringsBackToItsEndsAlsoWhileGameTimeStands) {
  ScrollView& view = AddList();
  Time::SetScale(0);
  Drag(kMiddle, kMiddle - Vec2(0, 200));
  EXPECT_LT(view.Offset(), -50);
  Release(kMiddle - Vec2(0, 200));
  RunSeconds(1.5f);
  EXPECT_EQ(view.Offset(), 0);

  view.content->SetAnchoredPosition({0, 5000});
  RunFrames();
  EXPECT_EQ(view.Offset(), 1400);
}

TEST_F(Touching, WhatIsClippedIsOutOfReachUntilScrolledIntoView) {
  const Object& content = AddList().content->GetObject();
  // The view holds three buttons. At first 3 is cut off, scrolling to 3 leaves 9 outside, and
  // scrolling to 9 leaves 0 outside.
  for (const int index : {3, 9, 0}) {
    EXPECT_FALSE(IsReachable(content.Child(index))) << index;
    ScrollIntoView(content.Child(index));
    EXPECT_TRUE(IsReachable(content.Child(index))) << index;
  }
}

TEST_F(Touching, ARecyclingListShowsEveryItemWithAFewCells) {
  struct Numbers : Tracked, ListSource {
    int GetItemCount() const override { return 250; }
    void SetCell(Object& cell, int index) override { cell.name = std::to_string(index); }
  } numbers;
  // The cells block touch so that ObjectAt() finds them and returns the index that SetCell() wrote
  // as the name.
  const Builder list = root.Child("List").Size(600).Recycle(
      3, {200, 200}, 0, [](Object& cell) { Builder(cell).BlocksTouch(); });
  list.Get<RecyclingList>().SetDataSource(numbers);
  const auto nameAt = [](Vec2 point) { return Interface::Get().ObjectAt(point)->name; };
  // The middle cell is in row 1, column 1 of three columns: 1 * 3 + 1 = 4.
  EXPECT_EQ(nameAt(kMiddle), "4");

  auto& view = list.Get<ScrollView>();
  view.SetOffset(1e6f);
  RunFrames();
  // 250 items make 83 full rows and one last item, 249, in the left column. The place beside it is
  // empty, so the point there hits the list itself.
  EXPECT_EQ(nameAt(kMiddle + Vec2(-100, -100)), "249");
  EXPECT_EQ(nameAt(kMiddle + Vec2(0, -100)), "List");
  EXPECT_LE(view.content->GetObject().ChildCount(), 15);
}

TEST_F(Touching, SlidersAndTogglesReportWhatAFingerSets) {
  float value = -1;
  bool on = false;
  root.Slider("Slider", "kit/bar_track", "kit/bar_cyan")
      .Width(400)
      .Draggable({world, [&](float now) { value = now; }});
  const Builder toggle =
      root.Toggle("Toggle", "kit/checkbox", "glyphs/check", {world, [&](bool now) { on = now; }});
  Tap(toggle.Top(0).GetObject());
  EXPECT_TRUE(on && toggle.Get<Toggle>().tick->IsActiveSelf());
  // The track is 200 pixels wide and begins at x = 170, so x = 320 is 150 / 200 = 0.75 of the way.
  Press(kMiddle + Vec2(50, 0));
  EXPECT_FLOAT_EQ(value, 0.75f);
  Move({540, 0});
  EXPECT_EQ(value, 1);
}

TEST_F(Touching, AFieldTakesTypingOnlyWhileItHasTheFocus) {
  auto& field = root.InputField("Field", "Name", 40).Get<InputField>();
  field.maxLength = 3;
  Input& input = Input::Get();
  input.PushText("no");
  Tap(kMiddle);
  EXPECT_TRUE(input.wantsTyping);
  // The newline and the invalid byte 0xFF are dropped. Then a, Ж and é fill the three places,
  // which count characters and not bytes, z is cut off, and Backspace takes the é.
  input.PushText("a\n\xFFЖéz");
  input.PushKey(Key::Backspace);
  Tap({5, 5});
  input.PushText("no");
  RunFrames();
  EXPECT_EQ(field.Text(), "aЖ");
  EXPECT_FALSE(input.wantsTyping);
}

}  // namespace
}  // namespace Ostrel::ui
