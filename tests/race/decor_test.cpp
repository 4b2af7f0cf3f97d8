/*
 * Places trackside decorations on a test road and drives them through their trap group, either by
 * its zones or by calling OnShow and OnActivate directly. Start builds a piece, keeps its group
 * for the test and returns the component under study. Waits then fall on both sides of the moments
 * when figures appear, move or hide.
 */
#include "services/camera_manager.h"
#include "race/decor/trap_decor.h"
#include "race/piece_test.h"

namespace Ostrel {
namespace {

class Decor : public PieceTest {
 protected:
  template <class Piece>
  Piece& Start(const char* kind) {
    // The piece stands 13 to the side of the road. A frame is run before its component is handed
    // out.
    group = Place(kind, {.offset = 13}).Get<TrapDecor>();
    RunFrames();
    return *group->GetObject().GetInChildren<Piece>();
  }

  Ref<TrapDecor> group;
};

// The show zone lies at x = 0 although the decoration is 13 aside, so cars on the road meet it. A
// zone with Disable set does nothing when activated.
TEST_F(Decor, ZonesLieOnTheRoadAndShowPlayAndHide) {
  const auto& dolphins = Start<DecorBase>("dolphins");
  EXPECT_TRUE(
      IsNear(group->trapComponent_Show->GetObject().Position(), {0, 0, kPlace - 150}, 0.1f));
  group->trapComponent_Show->Disable = true;
  group->trapComponent_Show->Activate();
  EXPECT_FALSE(dolphins.objRender->IsActiveSelf());
  group->trapComponent_Show->Disable = false;
  group->trapComponent_Show->Activate();
  group->trapComponent_Activate->Activate();
  RunSeconds(0.85f);
  EXPECT_TRUE(dolphins.objRender->IsActiveSelf());
  EXPECT_GT(dolphins.objRender->Find("Dolphin")->Position().y, 8);
  group->trapComponent_Hide->Activate();
  EXPECT_FALSE(dolphins.objRender->IsActiveSelf());
}

TEST_F(Decor, ClonesSpreadOutAndLeaveLogsEvenWhileTimeStandsStill) {
  const auto& decor = Start<DecorCloneTechnique>("clones");
  const Object& figure = decor.animators[0]->GetObject();
  const Object& clone = decor.animators[2]->GetObject();
  EXPECT_TRUE(figure.IsActiveInHierarchy() && !clone.IsActiveSelf());
  group->OnShow();
  EXPECT_TRUE(IsNear(clone.Position(), figure.Position()));
  RunSeconds(0.55f);
  EXPECT_TRUE(IsNear(clone.Position(), decor.points[2]->Position()));
  group->OnActivate();
  // With the scale at 0, the change from clones to logs, due between 1.1 and 1.2 seconds, has to
  // run on unscaled time.
  Time::SetScale(0);
  RunSeconds(1.1f);
  EXPECT_TRUE(clone.IsActiveSelf() && !figure.IsActiveSelf() && !decor.woods[0]->IsActiveSelf());
  RunSeconds(0.1f);
  EXPECT_TRUE(!clone.IsActiveSelf() && decor.woods[0]->IsActiveSelf());
}

TEST_F(Decor, TheFlyerStartsItsPathAfreshEachTime) {
  const Object& plane = Start<DecorFly>("flyer").pathFollower->GetObject();
  const Vec3 start = plane.Position();
  group->OnShow();
  group->OnActivate();
  RunSeconds(2);
  EXPECT_GT(plane.Position().z, start.z + 100);
  // Activated again in mid-flight, the plane must be back at its start at once, with no frame in
  // between.
  group->OnActivate();
  EXPECT_TRUE(IsNear(plane.Position(), start));
}

TEST_F(Decor, PopUpsHideThemselvesButNotAfterTheirMapIsGone) {
  const auto& decor = Start<DecorNinjaAppear>("popups");
  group->OnShow();
  group->OnActivate();
  RunSeconds(2.4f);
  EXPECT_TRUE(decor.objRender->IsActiveSelf());
  RunSeconds(0.2f);
  EXPECT_FALSE(decor.objRender->IsActiveSelf());
  group->OnActivate();
  // The map goes while a hide is still due about 2.5 seconds after activation. Running 3 seconds
  // takes the test past that moment, and it passes if nothing breaks.
  road.Destroy();
  RunSeconds(3);
}

// The figure hangs from the camera, so its positions are local. It is well in at 3.4 seconds, back
// outside at 4.4 and hidden by 4.6, without the help of a hide zone.
TEST_F(Decor, TheWaverRidesWithTheCameraAndGoesWithItsMap) {
  Object& camera = Object::Create("Camera");
  camera.Add<CameraManager>().objCamera = camera;
  const Object& figure = Start<DecorNinjaWaving>("waver").ninja->GetObject();
  const Vec3 outside = figure.LocalPosition();
  EXPECT_FALSE(figure.IsActiveSelf());
  EXPECT_FALSE(group->trapComponent_Hide->IsActive());
  group->OnShow();
  group->OnActivate();
  RunSeconds(3.4f);
  EXPECT_LT(figure.LocalPosition().x, outside.x / 2);
  RunSeconds(1);
  EXPECT_TRUE(figure.IsActiveSelf() && IsNear(figure.LocalPosition(), outside));
  RunSeconds(0.2f);
  EXPECT_FALSE(figure.IsActiveSelf());
  road.Destroy();
  RunFrames(2);
  // The figure is not under the map, so destroying the map has to remove it from the camera as
  // well.
  EXPECT_EQ(camera.ChildCount(), 0);
}

}  // namespace
}  // namespace Ostrel
