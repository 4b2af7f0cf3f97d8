/*
 * Exercises references and callbacks whose target, or whose own storage, goes away while they are
 * in use. Ear writes down each call as text, so one string shows both which listeners ran and in
 * what order.
 */
#include "engine/core/action.h"

#include <string>

#include <gtest/gtest.h>

namespace Ostrel {
namespace {

struct Ear : Tracked {
  void Hear(int value) { heard += std::to_string(value); }
  void Echo(int) { heard += "e"; }

  std::string heard;
};

TEST(Ref, StaysEmptyWhenItsTargetsPlaceIsTakenByAnother) {
  // The optional builds the second Ear at the address of the first, where a plain pointer would
  // still seem valid.
  std::optional<Ear> ear(std::in_place);
  const Ref<Ear> ref = *ear;
  ear.emplace();
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref, nullptr);
  EXPECT_THROW(ref->Hear(1), EmptyRefError);
}

TEST(Action, MayBeOverwrittenWhileItRuns) {
  Ear ear;
  Action<> action;
  // Too long to be stored inside the string object, the text lives on the heap and is read after
  // the action has been overwritten.
  action = {ear, [&, text = std::string(100, 'x')] {
              action = {};
              ear.heard = text;
            }};
  action();
  EXPECT_EQ(ear.heard, std::string(100, 'x'));
}

TEST(Signal, RemovesOnlyTheLastListenerOfThatObjectAndMethod) {
  Ear ear, other;
  Signal<int> signal;
  for (const auto method : {&Ear::Hear, &Ear::Echo, &Ear::Hear}) signal.AddListener({ear, method});
  signal.RemoveListener({other, &Ear::Hear});
  signal.Dispatch(1);
  signal.RemoveListener({ear, &Ear::Hear});
  signal.Dispatch(2);
  // The first dispatch gives "1e1". With the last Hear gone the second gives "2e"; removing for
  // other matched nothing.
  EXPECT_EQ(ear.heard, "1e12e");
}

TEST(Signal, ChangesMadeDuringADispatchHoldFromTheNext) {
  Ear ear;
  Signal<int> signal;
  signal.AddListener({ear, [&](int) {
                        signal.RemoveAllListeners();
                        signal.AddListener({ear, &Ear::Echo});
                      }});
  signal.AddListener({ear, &Ear::Hear});
  signal.Dispatch(1);
  signal.Dispatch(2);
  // The first dispatch still reaches Hear, which was removed during it, and not yet the new Echo.
  EXPECT_EQ(ear.heard, "1e");
}

TEST(Signal, SurvivesBeingDestroyedWithItsListenersInMidDispatch) {
  auto signal = std::make_unique<Signal<int>>();
  auto doomed = std::make_unique<Ear>();
  Ear last;
  signal->AddListener({*doomed, [&](int) {
                         doomed.reset();
                         signal.reset();
                       }});
  signal->AddListener({*doomed, &Ear::Hear});
  signal->AddListener({last, &Ear::Hear});
  signal->Dispatch(7);
  // The doomed Ear's second listener is skipped, while last is still called after the signal
  // itself is gone.
  EXPECT_EQ(last.heard, "7");
}

}  // namespace
}  // namespace Ostrel
