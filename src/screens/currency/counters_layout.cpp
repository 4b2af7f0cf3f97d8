/*
 * Builds a currency's pill around a counter component. Counter picks a style by currency, lets the
 * style's add function put the right class on the holder, and then wires the button, number and
 * plus into it through the shared base CurrencyBase.
 */
#include "screens/currency/counters_layout.h"

#include "screens/currency/counters.h"
#include "screens/kit/kit.h"

namespace Ostrel {
namespace {

template <class Kind>
CurrencyBase& AddCounter(ui::Builder pill) {
  return pill.Add<Kind>();
}

struct CounterStyle {
  const char* name;
  const char* icon;
  float width;
  CurrencyBase& (*add)(ui::Builder);
};

// In the order of ItemType.
constexpr std::array<CounterStyle, 4> kStyles{{
    {"CoinValidate", "coin", 276, AddCounter<CoinValidate>},
    {"NitroValidate", "nitro", 196, AddCounter<NitroValidate>},
    {"ShieldValidate", "shield", 196, AddCounter<ShieldValidate>},
    {"TicketValidate", "ticket", 196, AddCounter<TicketValidate>},
}};

}  // namespace

ui::Builder Counter(ui::Builder parent, ItemType currency, bool leadsToShop) {
  const CounterStyle& style = kStyles.at(static_cast<std::size_t>(currency));
  const auto holder = parent.Child(style.name).Size(style.width, 120);
  CurrencyBase& counter = style.add(holder);
  counter.showButtonAdd = leadsToShop;

  const auto button = BareButton(holder, "ButtonClick", {counter, &CurrencyBase::ButtonClick});
  button.Stretch().Into(counter.btn).GetRect().takesTouch = leadsToShop;
  const auto pill = button.Image("kit/pill").Height(68).StretchX(20, 0);
  Icon(button, style.icon).Size(88).Left(-4).Into(counter.to);
  // In a row, the number takes the middle of whatever room the plus leaves it.
  const auto contents = pill.Child("Contents").Stretch({62, 0, 8, 0}).Row(4);
  // What the plus leaves: the pill is 20 narrower than the holder, its contents another 62 + 8,
  // and the plus and gap take 48 + 4, 142 in all. Coins get 276 - 142 = 134, the others 54.
  Heading(contents, "txtValue", "", 44).Width(style.width - 142).Into(counter.txtValue);
  Icon(contents, "plus").Size(48).Into(counter.objButtonAdd);
  return holder;
}

}  // namespace Ostrel
