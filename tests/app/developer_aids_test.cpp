/*
 * Builds the developer controls on a canvas of their own and checks which typed texts the reload
 * button accepts as a level.
 */
#include "race/flow/developer_aids.h"

#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "screens/kit/text.h"
#include "race/flow/game_play.h"
#include "support/game_test.h"

namespace Ostrel {
namespace {

using DeveloperAids = GameTest;

TEST_F(DeveloperAids, ReloadBuildsTheTypedLevelAndRefusesAnythingElse) {
  EnterRaceScene();
  Ref<UIGamePlay> control;
  World::Build([&] {
    const ui::Builder canvas = ui::Canvas::Create("Developer").GetObject();
    control = canvas.Add<UIGamePlay>();
    control->txtLevel = InputBox(canvas, "txtLevel", "Level", 40).Get<ui::InputField>();
    control->gamePlay = GamePlay::Instance;
  });

  // The first entry sets level 7 despite its spaces. The rest must leave it at 7: nothing typed,
  // zero, a number with a letter after it, and one too large for an int.
  for (const char* typed : {" 7 ", "", "0", "8x", "99999999999"}) {
    control->txtLevel->SetText(typed);
    control->ButtonReload();
    EXPECT_EQ(GamePlay::Instance->level, 7) << typed;
  }
  EXPECT_TRUE(log.Contains("\"8x\" is not a level"));
}

}  // namespace
}  // namespace Ostrel
