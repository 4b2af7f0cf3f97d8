/*
 * Checks where interface nodes end up on screen and how text is laid out. Placement tests build
 * nodes, run frames where the canvas or a layout has to react, and compare screen boxes whose y
 * runs upwards. Text tests need no world: they arrange strings in a box and read back lines,
 * sizes, glyphs, colours and links.
 */
#include "engine/ui/builder.h"
#include "engine/ui/interface.h"
#include "engine/ui/tweens.h"
#include "support/world_test.h"

namespace Ostrel::ui {
namespace {

// A screen with one pixel to a unit.
class Placing : public WorldTest {
 protected:
  Placing() {
    world.SetScreenSize({1080, 1920});
    // The canvas already exists here, as members come before the constructor's body, and this
    // frame lets it take on the new screen size.
    RunFrames();
  }

  static testing::AssertionResult Covers(const Builder& node, Vec2 min, Vec2 max) {
    const Box box = ScreenBoxOf(node.GetObject());
    const auto corner = IsNear({box.min, 0}, {min, 0}, 0.01f);
    // When the lower corner is wrong, its failure is returned and the upper one is not looked at.
    return corner ? IsNear({box.max, 0}, {max, 0}, 0.01f) : corner;
  }

  Canvas& canvas = Canvas::Create("Canvas");
  Builder root = canvas.GetObject();
};

TEST_F(Placing, KeepsDistancesFromTheEdgesWhateverComesLater) {
  // The pivot is set last and off centre, yet the edges must stay: 1080 - 30 = 1050 and 1920 - 20
  // = 1900.
  const Builder corner = root.Child("Corner").Top(20).Right(30).Size(200, 100).Pivot(0.2f, 1);
  const Builder bar = root.Child("Bar").StretchX(10, 70).Bottom(5).Height(50);
  const Builder inBar = bar.Child("InBar").Size(20).Right(0);
  EXPECT_TRUE(Covers(corner, {850, 1800}, {1050, 1900}));
  EXPECT_TRUE(Covers(bar, {10, 5}, {1010, 55}));

  world.SetScreenSize({1440, 1920});
  RunFrames();
  EXPECT_TRUE(Covers(corner, {1210, 1800}, {1410, 1900}));
  // The bar now ends at 1440 - 70 = 1370, and its child keeps to that edge although it was placed
  // while the bar was narrower.
  EXPECT_TRUE(Covers(inBar, {1350, 20}, {1370, 40}));

  // The inset is a share of the height, 0.0625 * 1920 = 120, and lifts what is tied to the bottom,
  // 5 to 125, but not what hangs from the top.
  Interface::Get().bottomInset = 0.0625f;
  RunFrames();
  EXPECT_TRUE(Covers(bar, {10, 125}, {1370, 175}));
  EXPECT_TRUE(Covers(corner, {1210, 1800}, {1410, 1900}));
}

TEST_F(Placing, ScalesTheCanvasByItsMatch) {
  const struct {
    Vec2i screen;
    std::optional<float> match;
    // With no match set, the canvas is at least 1080 by 1920 units whatever the screen's shape.
    // Match 0 fixes the width at 1080 and 1 fixes the height at 1920.
    Vec2 units;
  } cases[] = {{{450, 1050}, {}, {1080, 2520}},
               {{768, 1024}, {}, {1440, 1920}},
               {{768, 1024}, 0, {1080, 1440}},
               {{540, 1280}, 1, {810, 1920}}};
  for (const auto& c : cases) {
    // The match stays set on the shared canvas, so the cases without one must come first.
    if (c.match) canvas.SetMatch(*c.match);
    world.SetScreenSize(c.screen);
    RunFrames();
    EXPECT_TRUE(IsNear({root.GetRect().Size(), 0}, {c.units, 0}, 0.01f));
  }
}

TEST_F(Placing, FollowsANewParentOrStaysPut) {
  const Builder small = root.Child("Small").Size(200).Left(0).Bottom(0);
  const Builder badge = root.Child("Badge").Size(20).Top(0).Right(0);
  badge.GetObject().SetParent(&small.GetObject());
  // By default the badge keeps its distances from the edges, so it moves to the top right corner
  // of its new parent.
  EXPECT_TRUE(Covers(badge, {180, 180}, {200, 200}));
  badge.GetObject().SetParent(&root.GetObject(), Object::Keep::WorldPose);
  EXPECT_TRUE(Covers(badge, {180, 180}, {200, 200}));

  // The position is counted from the parent's top right corner to the badge's centre, so -10 on
  // each axis puts a badge of 20 right into the corner.
  Tweens::MoveAnchored(badge.GetRect(), {-10, -10}, 0.5f);
  RunSeconds(0.6f);
  EXPECT_TRUE(Covers(badge, {1060, 1900}, {1080, 1920}));
}

TEST_F(Placing, StacksActiveChildrenAndFitsThem) {
  const Builder column = root.Child("Column").Width(400).Top(0).Column(10).Padding(20).FitContent();
  const Builder first = column.Child("First").Size(100, 50);
  const Builder grid = column.Child("Grid").StretchX().Grid(2, 10).FitContent();
  grid.Child("A");
  // A hidden child takes no cell, so C comes third and starts the second row. If this one counted,
  // C would stand in the right column.
  grid.Child("Off").Hidden();
  grid.Child("B");
  const Builder third = grid.Child("C");
  RunFrames();
  // The height is 20 + 50 + 10 + 210 + 20 = 310, where the grid's 210 is two rows of 100 and a gap
  // of 10.
  EXPECT_TRUE(Covers(column, {340, 1610}, {740, 1920}));
  EXPECT_TRUE(Covers(first, {490, 1850}, {590, 1900}));
  EXPECT_TRUE(Covers(third, {435, 1630}, {535, 1730}));

  first.GetObject().MakeLastSibling();
  RunFrames();
  EXPECT_TRUE(Covers(first, {490, 1630}, {590, 1680}));

  // A disabled layout leaves its children where it last put them, so the new order has no effect.
  column.Get<Layout>().SetEnabled(false);
  first.GetObject().MakeFirstSibling();
  RunFrames();
  EXPECT_TRUE(Covers(first, {490, 1630}, {590, 1680}));
}

TEST_F(Placing, MakesRoomInARowForATextThatGrows) {
  const Builder row = root.Child("Row").Left(0).Row().FitContent();
  auto& label = row.Label("Price", "1", 50).FitContent().Get<Label>();
  row.Child("Icon");
  RunFrames();
  // What remains of the row without the icon's default width of 100 is the width of a single
  // digit.
  const float digit = row.GetRect().Width() - 100;
  label.SetNumber(1111);
  RunFrames();
  EXPECT_NEAR(row.GetRect().Width() - 100, 4 * digit, digit / 2);
  // The row has to grow; the text must not shrink instead.
  EXPECT_EQ(label.Arranged().FontSize(), 50);
}

TEST(Text, WrapsAndShrinksToStayInItsBox) {
  const struct {
    const char* text;
    bool wrap;
    Vec2 room;
    int lines;
    // The word of Ms has no space to break at, so it must be split inside. Empty text still counts
    // as one line.
    bool shrinks;
  } cases[] = {{"Short", false, {400, 60}, 1, false},
               {"Rather too long for this", false, {400, 60}, 1, true},
               {"Two\nlines", false, {400, 200}, 2, false},
               {"Rather too long for this", true, {400, 200}, 2, false},
               {"MMMMMMMMMMMM", true, {400, 200}, 2, false},
               {"Rather too long for this, and then some", true, {400, 80}, 2, true},
               {"", true, {400, 60}, 1, false}};
  TextLayout layout;
  for (const auto& c : cases) {
    layout.Arrange(c.text, {.font = Font::Body, .size = 50, .wrap = c.wrap}, {{}, c.room});
    EXPECT_EQ(layout.LineCount(), c.lines) << c.text;
    // A size below the 50 asked for means that the text was shrunk to fit.
    EXPECT_EQ(layout.FontSize() < 50, c.shrinks) << c.text;
    EXPECT_LE(layout.Size().x, c.room.x + 0.1f) << c.text;
  }
}

TEST(Text, ReadsUtf8AndMarkup) {
  const auto shown = [](std::string_view text, bool markup) {
    TextLayout layout;
    layout.Arrange(text, {.markup = markup}, {{}, {1000, 100}});
    std::u32string characters;
    for (const PlacedGlyph& glyph : layout.Glyphs()) characters += glyph.character;
    return characters;
  };
  EXPECT_EQ(shown("é€Ж", false), U"é€Ж");
  // A sequence that breaks off after two bytes gives one replacement character and leaves the z
  // intact; 0xFF, which is never valid in UTF-8, gives another.
  EXPECT_EQ(shown("a\xE2\x82z\xFF", false), U"a\uFFFDz\uFFFD");
  // Known tags vanish, while a lone bracket or an unknown tag is shown as written.
  EXPECT_EQ(shown("<color=red>1</color> < <b>", true), U"1 < <b>");
  EXPECT_EQ(shown("<color=red>", false), U"<color=red>");

  TextLayout layout;
  layout.Arrange("a<color=#00FFFF><link=\"x\">Ж</link></color>c", {.markup = true},
                 {{}, {400, 90}});
  const auto glyphs = layout.Glyphs();
  EXPECT_EQ(glyphs[1].color, (Color{0, 1, 1}));
  EXPECT_FALSE(glyphs[2].color);
  EXPECT_NE(glyphs[1].glyph, 0) << "a letter the heading font lacks comes from the body font";
  // A glyph's position is its origin, so 5 is added to land inside the letter.
  EXPECT_EQ(layout.LinkAt(glyphs[1].position + 5.0f), "x");
  EXPECT_EQ(layout.LinkAt(glyphs[2].position + 5.0f), "");
}

}  // namespace
}  // namespace Ostrel::ui
