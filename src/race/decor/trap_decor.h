#pragma once

#include <vector>

#include "race/decor/decor.h"
#include "race/traps/trap_component_base.h"

namespace Ostrel {

// Binds pieces of decor to three zones on the road, which show, play and hide them.
class TrapDecor : public TrapBase {
 public:
  std::vector<Ref<DecorBase>> decorBases;
  Ref<TrapComponent_Show> trapComponent_Show;
  Ref<TrapComponent_Activate> trapComponent_Activate;
  Ref<TrapComponent_Hide> trapComponent_Hide;
  bool useTriggerShow = true;
  bool useTriggerActivate = true;
  bool useTriggerHide = true;

  void OnFirstFrame() override;
  void Refresh() override;
  virtual void OnShow();
  virtual void OnActivate();
  virtual void OnHide();
};

class TrapDecor_Dolphin : public TrapDecor {
 public:
  std::vector<Ref<Animator>> trapAnimators;

  void OnActivate() override;
};

}  // namespace Ostrel
