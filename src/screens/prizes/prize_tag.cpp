/*
 * Fills in and builds the small tag that names a prize's kind. A type other than Paint reads as a
 * light.
 */
#include "screens/prizes/prize_tag.h"

#include "data/records/car_prefs.h"
#include "screens/kit/kit.h"

namespace Ostrel {

void PrizeTag::Show(const CarMaterialPrefs* prize) {
  GetObject().SetActive(prize != nullptr);
  if (!prize) return;
  const bool isPaint = prize->materialType == MaterialType::Paint;
  imgKind->SetSprite(isPaint ? "icons/paint" : "icons/light");
  txtKind->SetText(isPaint ? "NEW PAINT" : "NEW LIGHT");
}

ui::Builder AddPrizeTag(ui::Builder parent, float textSize) {
  // The sizes follow the text: at 36 the row and icon are 57.6 high and the gap is 9.
  const auto row = parent.Child("PrizeTag").StretchX().Height(textSize * 1.6f).Row(textSize / 4);
  PrizeTag& tag = row.Add<PrizeTag>();
  Picture(row, "imgKind").Size(textSize * 1.6f).Into(tag.imgKind);
  Title(row, "txtKind", "", textSize).FitContent().Into(tag.txtKind);
  return row;
}

}  // namespace Ostrel
