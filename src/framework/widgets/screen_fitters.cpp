/*
 * Anchors two bars to the space above and below rectArea, once or on every frame, and chooses a
 * canvas's match from the screen's proportions.
 */
#include "framework/widgets/screen_fitters.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace Ostrel::Framework {

void SafeAreaController::UpdateUI() {
  rectTop->SetAnchors({0, rectArea->AnchorMax().y}, {1, 1});
  rectTop->SetOffsets({});
  rectBottom->SetAnchors({0, 0}, {1, rectArea->AnchorMin().y});
  rectBottom->SetOffsets({});
}

void SafeAreaController::OnFirstFrame() {
  if (safeAreaCallType == SafeAreaCallType::Start) UpdateUI();
}

void SafeAreaController::OnFrame() {
  if (safeAreaCallType == SafeAreaCallType::Update) UpdateUI();
}

void FixCanvasScaler::OnCreate() {
  const Vec2 screen = World::ScreenSize();
  // 1080 by 1920 is about 1.78 and gives 1; 1080 by 2400 is about 2.22 and gives 0.
  GetObject().Require<ui::Canvas>().SetMatch(screen.y / screen.x < 1.8f ? 1 : 0);
}

}  // namespace Ostrel::Framework
