/*
 * Matches locks and button to the feature's state on activation and after each signal, listening
 * only while active.
 */
#include "screens/kit/feature_lock.h"

namespace Ostrel {

void FeatureLock::OnActivated() {
  Channel().AddListener({*this, &FeatureLock::Apply});
  // Catches up with changes signalled while this was inactive.
  Apply();
}

void FeatureLock::OnDeactivated() { Channel().RemoveListener({*this, &FeatureLock::Apply}); }

void FeatureLock::Apply() {
  const bool unlocked = IsUnlocked();
  for (const Ref<Object>& object : objLocks) object->SetActive(!unlocked);
  for (const Ref<Object>& object : objUnlockeds) object->SetActive(unlocked);
  btn->SetEnabled(unlocked);
}

}  // namespace Ostrel
