/*
 * Checks that the rivals' name tags don't cover one another, in the lobby or in a race, and that
 * in the lobby they keep clear of the shop buttons. Enter brings the lobby up at a given size,
 * Arrange lays the tags out, and ShownNames reads back the boxes of their letters. The order
 * matters: boxes read before Arrange would show an older layout.
 */
#include "race/flow/name_tags.h"

#include "engine/ui/interface.h"
#include "screens/lobby/popup_main_menu.h"
#include "race/car/car_base.h"
#include "race/car/car_info.h"
#include "race/flow/game_play.h"
#include "support/lobby_test.h"

namespace Ostrel {
namespace {

class NameTagsTest : public LobbyTest {
 protected:
  void Enter(Vec2i size) {
    options.size = size;
    EnterLobby([] {
      GamePackagePrefs& packs = Progress().GamePackagePrefs;
      // A button that isn't active passes the overlap check unseen, so the packs are switched on
      // first.
      packs.starterPack_Active = packs.carPack_Active = packs.vipPack_Active = true;
    });
    Play("wait 1");
  }

  // As a drawn frame would, after a while of none.
  static void Arrange() { GamePlay::Instance->GetObject().Require<NameTags>().Arrange(true); }

  // The rivals' names that are as good as shown.
  static std::vector<ui::Box> ShownNames() {
    std::vector<ui::Box> names;
    for (const Ref<CarBase>& car : GamePlay::Instance->carComputers) {
      CarInfo& info = *car->carInfo;
      // A tag faded to 0.5 or less counts as hidden, and may overlap another.
      if (info.GetObject().IsActiveInHierarchy() && info.alphaGroup->alpha > 0.5f)
        names.push_back(LettersOf(*info.txtPlayerName));
    }
    return names;
  }

  static bool Overlap(const ui::Box& a, const ui::Box& b) { return !a.Within(b).IsEmpty(); }

  static void ExpectApart(const std::vector<ui::Box>& names) {
    for (std::size_t i = 0; i < names.size(); ++i)
      for (std::size_t j = i + 1; j < names.size(); ++j)
        EXPECT_FALSE(Overlap(names[i], names[j])) << "names " << i << " and " << j;
  }
};

TEST_F(NameTagsTest, OnTheGridNoTwoNamesOverlapAndNoneLiesUnderAButton) {
  for (const Vec2i& size : {Vec2i(540, 960), Vec2i(450, 1050), Vec2i(768, 1024)}) {
    SCOPED_TRACE(size.x);
    Enter(size);
    Arrange();
    const std::vector<ui::Box> names = ShownNames();
    // With fewer than two names there would be no pair to compare, and the check would pass idly.
    EXPECT_GE(names.size(), 2);
    ExpectApart(names);
    const PopupMainMenu& home = *PopupMainMenu::Instance;
    for (const Ref<Object>& button :
         {home.objStarterPack, home.objButtonCarPack, home.objButtonVipPack, home.objButtonNoAds}) {
      for (const ui::Box& name : names)
        EXPECT_FALSE(button->IsActiveInHierarchy() && Overlap(ui::ScreenBoxOf(*button), name))
            << button->name;
    }
    Quit();
    session.reset();
  }
}

TEST_F(NameTagsTest, InARaceNoTwoNamesOverlap) {
  Enter({450, 1050});
  Play("press 0.5 0.8");
  // Eight looks, 0.75 seconds apart, span six seconds of driving with the touch held down.
  for (int check = 0; check < 8; ++check) {
    Play("wait 0.75");
    Arrange();
    ExpectApart(ShownNames());
  }
  Play("release");
}

}  // namespace
}  // namespace Ostrel
