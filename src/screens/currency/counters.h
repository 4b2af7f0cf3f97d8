#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "data/data_manager.h"
#include "data/events.h"
#include "services/currency_counter.h"

namespace Ostrel {

// Shows a balance and counts to each new total. While it is active, rewards may fly to it.
class CurrencyBase : public CurrencyCounter {
 public:
  // The plus: goes to the currency's section of the shop.
  void ButtonClick();

  void OnFirstFrame() override;
  void OnActivated() override;
  void OnDeactivated() override;

  // Turns false for good if the shop is still locked when the counter is activated.
  bool showButtonAdd = false;
  Ref<Object> objButtonAdd;
  Ref<ui::Button> btn;
  Ref<ui::Label> txtValue;

 private:
  virtual int Balance() const = 0;
  virtual Signal<int>& Channel() const = 0;
  virtual ShopState ShopSection() const = 0;

  void CheckButtonAdd();
  void OnChanged(int total);
  void SetCurrencyValue(int value);

  int currencyValue = 0;
  Tween count;
};

template <ItemType kind, int GameCurrencyPrefs::*balance, class Event, ShopState section>
class CurrencyValidate final : public CurrencyBase {
 public:
  ItemType Kind() const override { return kind; }

 private:
  int Balance() const override { return Progress().GameCurrencyPrefs.*balance; }
  Signal<int>& Channel() const override { return Framework::Server::Get<Event>(); }
  ShopState ShopSection() const override { return section; }
};

using CoinValidate =
    CurrencyValidate<ItemType::Coin, &GameCurrencyPrefs::coin, OnCoinChanged, ShopState::Coin>;
using NitroValidate =
    CurrencyValidate<ItemType::Nitro, &GameCurrencyPrefs::nitro, OnNitroChanged, ShopState::Nitro>;
using ShieldValidate = CurrencyValidate<ItemType::Shield, &GameCurrencyPrefs::shield,
                                        OnShieldChanged, ShopState::Shield>;
using TicketValidate = CurrencyValidate<ItemType::Ticket, &GameCurrencyPrefs::ticket,
                                        OnTicketChanged, ShopState::Ticket>;

}  // namespace Ostrel
