/*
 * Runs the race HUD. Show stores the level and the booster callbacks, and Init fills the texts and
 * follows the stock counts while the popup is open. A booster press either takes one from the
 * stock and runs the callback, or passes the callback to the button's payer.
 */
#include "screens/hud/popup_game_play.h"

#include <fmt/core.h>

#include "engine/ui/tweens.h"
#include "data/data_manager.h"
#include "data/events.h"
#include "data/keys.h"

namespace Ostrel {
namespace {

// The dial's scale, as shares of a turn from the bottom.
constexpr float kGaugeStart = 0.26f;
constexpr float kGaugeSpan = 0.5f;

constexpr std::array<const char*, 6> kRankSuffixes{LocalizeKeys::rank_1, LocalizeKeys::rank_2,
                                                   LocalizeKeys::rank_3, LocalizeKeys::rank_4,
                                                   LocalizeKeys::rank_5, LocalizeKeys::rank_6};

}  // namespace

// Rank 1 reads suffix 0. A rank outside 1 to 6 still changes the number but leaves the suffix as
// it was.
void CarRank::ChangeRank(int rank) {
  txtRank->SetNumber(rank);
  if (rank >= 1 && rank <= std::ssize(kRankSuffixes)) txtRankSub->SetText(kRankSuffixes[rank - 1]);
}

void PopupGamePlay::Stock::Show(int count) const {
  objNumber->SetActive(count > 0);
  payer->GetObject().SetActive(count <= 0);
  txtNumber->SetNumber(count);
}

void PopupGamePlay::Show(int level, Action<> onNitro, Action<> onShield) {
  // Init prints `level`, so this has to have run by then.
  Open([&](PopupGamePlay& popup) {
    popup.level = level;
    popup.onNitro = std::move(onNitro);
    popup.onShield = std::move(onShield);
  });
}

void PopupGamePlay::Init() {
  Popup::Init();
  ListenWhileOpen<OnNitroChanged>({*this, &PopupGamePlay::ShowNitro});
  ListenWhileOpen<OnShieldChanged>({*this, &PopupGamePlay::ShowShield});
  txtLevel->SetText(fmt::format(LocalizeKeys::level, level));
  // The listeners report only changes, so the counts at opening are shown by hand.
  ShowNitro(Progress().GameCurrencyPrefs.nitro);
  ShowShield(Progress().GameCurrencyPrefs.shield);
}

void PopupGamePlay::SetSpeedUI(float fingerDownValue, int maxSpeed) {
  // Halves go to the even neighbour.
  const int speed = ToInt(std::nearbyint(static_cast<float>(maxSpeed) * fingerDownValue));
  // The throttle dips below 0 for a frame as it runs out.
  txtSpeed->SetNumber(std::max(0, std::min(speed, maxSpeed)));
  // The needle's range is 0.26 to 0.76 of a turn; half throttle gives 0.26 + 0.5 * 0.5 = 0.51.
  imgSpeed->fill = kGaugeStart + fingerDownValue * kGaugeSpan;
}

void PopupGamePlay::OnHitTrap() {
  // A second hit may come within the 0.4 seconds a flash lasts. Stopping the old sequence first
  // keeps two of them from driving the same alpha.
  flash.Kill();
  flash = Sequence(*this)
              .Append(Tweens::Fade(*canvasGroupHit, 1, timeActiveHit))
              .Append(Tweens::Fade(*canvasGroupHit, 0, timeActiveHit));
}

void PopupGamePlay::ButtonNitro() {
  Progress().GameCurrencyPrefs.SubNitro(1) ? onNitro() : nitro.payer->Pay(onNitro);
}

void PopupGamePlay::ButtonShield() {
  Progress().GameCurrencyPrefs.SubShield(1) ? onShield() : shield.payer->Pay(onShield);
}

}  // namespace Ostrel
