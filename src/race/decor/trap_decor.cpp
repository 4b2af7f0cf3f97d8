/*
 * Links three road zones to a list of decor pieces: crossing a zone calls the matching handler,
 * which passes the call to each piece in turn. The flags decide which zones are live.
 */
#include "race/decor/trap_decor.h"

#include "data/keys.h"

namespace Ostrel {

void TrapDecor::OnFirstFrame() {
  trapComponent_Show->OnActivate = {*this, &TrapDecor::OnShow};
  trapComponent_Activate->OnActivate = {*this, &TrapDecor::OnActivate};
  trapComponent_Hide->OnActivate = {*this, &TrapDecor::OnHide};
}

void TrapDecor::Refresh() {
  TrapBase::Refresh();
  // An unused zone keeps its handler, but its object is switched off.
  trapComponent_Show->GetObject().SetActive(useTriggerShow);
  trapComponent_Activate->GetObject().SetActive(useTriggerActivate);
  trapComponent_Hide->GetObject().SetActive(useTriggerHide);
}

void TrapDecor::OnShow() {
  for (const auto& decor : decorBases) decor->Show();
}

void TrapDecor::OnActivate() {
  for (const auto& decor : decorBases) decor->Activate();
}

void TrapDecor::OnHide() {
  for (const auto& decor : decorBases) decor->Hide();
}

// OnFirstFrame binds &TrapDecor::OnActivate. A pointer to a virtual member calls the override, so
// the zone reaches this version without a binding of its own.
void TrapDecor_Dolphin::OnActivate() {
  TrapDecor::OnActivate();
  for (const auto& animator : trapAnimators) animator->SetFlag(StringKeys::play, true);
}

}  // namespace Ostrel
