/*
 * Keeps a currency counter in step with its balance. Activation shows the balance at once and
 * subscribes to the currency's channel; each later total is then counted to from the number on
 * show. Deactivation undoes the subscriptions.
 */
#include "screens/currency/counters.h"

#include "engine/tween/tweens.h"
#include "services/manager.h"
#include "screens/lobby/popup_menu_select.h"

namespace Ostrel {
namespace {

constexpr float kCountSeconds = 0.75f;

}  // namespace

void CurrencyBase::OnActivated() {
  Framework::Server::Get<OnAddButtonChanged>().AddListener({*this, &CurrencyBase::CheckButtonAdd});
  CheckButtonAdd();
  // A count still running from before would write over the value set next.
  count.Kill();
  SetCurrencyValue(Balance());
  Channel().AddListener({*this, &CurrencyBase::OnChanged});
  Manager::Instance().SetCurrencyBase(*this);
}

void CurrencyBase::OnDeactivated() {
  Framework::Server::Get<OnAddButtonChanged>().RemoveListener(
      {*this, &CurrencyBase::CheckButtonAdd});
  Channel().RemoveListener({*this, &CurrencyBase::OnChanged});
  if (const Ref<Manager> manager = Manager::Existing()) manager->RemoveCurrencyBase(*this);
}

void CurrencyBase::OnFirstFrame() {
  objButtonAdd->SetActive(showButtonAdd);
  btn->SetEnabled(showButtonAdd);
  OnChanged(Balance());
}

void CurrencyBase::CheckButtonAdd() { showButtonAdd &= Progress().GameShopPrefs.active; }

void CurrencyBase::OnChanged(int total) {
  count.Kill();
  // Starts from the number on show: if 300 arrives while 100 is counting to 200 and has reached
  // 150, the count goes on from 150.
  count = Tweens::Value(*this, currencyValue, total, kCountSeconds,
                        [this](int value) { SetCurrencyValue(value); });
}

void CurrencyBase::SetCurrencyValue(int value) {
  currencyValue = value;
  txtValue->SetNumber(value);
}

void CurrencyBase::ButtonClick() {
  if (!showButtonAdd || !PopupMenuSelect::Instance) return;
  Manager::Instance().SetShopState(ShopSection());
  PopupMenuSelect::Instance->OnClickFake(FutureMainMenuType::Shop, false);
}

}  // namespace Ostrel
