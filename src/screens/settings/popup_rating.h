#pragma once

#include "engine/ui/input_field.h"
#include "framework/popups/popup.h"

namespace Ostrel {

// Asks for stars. Five lead to the store's review; fewer to a comment, which goes nowhere.
class PopupRating : public Framework::Popup<PopupRating> {
 public:
  enum class RateType { RateStar, RateComment, RateThanks };
  static constexpr int kStarCount = 5;

  // Five stars end the prompts for good, and so does any rating given the `secondTime` of asking;
  // "later" leaves them to come again.
  static void Show(bool secondTime, Action<> onClose);

  void Init() override;
  void ButtonStarClick(int stars);
  void ButtonRate_1();
  void ButtonRate_2() { UpdateUI_Rate(RateType::RateThanks); }
  void ButtonLater_1() { ButtonClose(); }
  void ButtonLater_2() { ButtonClose(); }
  void ButtonLoveYou() { ButtonClose(); }
  void ButtonClose();

  // The three pages.
  Ref<Object> objRate_1, objRate_2, objRate_3;
  // The filled stars of the first and the second.
  std::vector<Ref<Object>> objStars, objStars2;
  // Hidden until a star is tapped.
  std::vector<Ref<Object>> objButtonRate;
  Ref<ui::InputField> inputComment;
  int starDefault = 0;

 private:
  void UpdateUI_Rate(RateType page);

  int star = 0;
  bool secondTime = false;
  Action<> onClose;
};

}  // namespace Ostrel
