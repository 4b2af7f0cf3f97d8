/*
 * Covers the basic services of the framework: events, singletons, countdowns, routines that wait
 * for a callback, and helpers for chance, text and time. Tests that need objects or frames run in
 * a world, while the pure functions and the plain timer are called directly. Callbacks mostly
 * write into local variables, which the test then compares with the expected order or count.
 */
#include <set>

#include "framework/events/server.h"
#include "framework/events/singleton.h"
#include "framework/timers/time_cool_down_base.h"
#include "framework/timers/time_slow_update.h"
#include "framework/utilities/bot_name.h"
#include "framework/utilities/helper.h"
#include "framework/utilities/wait_for_callback.h"
#include "support/world_test.h"

namespace Ostrel::Framework {
namespace {

using FrameworkCore = WorldTest;

class OnLap : public BaseEvent<int, bool> {};
class Service : public SingletonDontDestroy<Service> {};
class SceneManager : public SingletonNormal<SceneManager> {};

TEST_F(FrameworkCore, AnEventIsOneObjectForEveryone) {
  int lap = 0;
  Server::Get<OnLap>().AddListener({world, [&](int value, bool) { lap = value; }});
  Server::Get<OnLap>().Dispatch(3, true);
  EXPECT_EQ(lap, 3);
  EXPECT_TRUE(Server::HadListener<OnLap>());
}

TEST_F(FrameworkCore, TheFirstServiceWinsAndOutlivesTheScene) {
  const Ref first = Service::Instance();
  EXPECT_EQ(first->GetObject().name, "Service_Singleton");
  const Ref second = Spawn<Service>();
  RunFrames();
  // The second instance has destroyed itself, so the reference to it reads as null.
  EXPECT_FALSE(second);
  world.ClearScene();
  EXPECT_EQ(&Service::Instance(), first.Get());
}

TEST_F(FrameworkCore, ASceneManagerIsFoundBeforeItsHookAndNeverCreated) {
  EXPECT_FALSE(SceneManager::Instance());
  Ref<SceneManager> early;
  // Instance() is asked inside the build, right after the spawn, so it has to find the component
  // before its start hook has run.
  World::Build([&] {
    Spawn<SceneManager>();
    early = SceneManager::Instance();
  });
  RunFrames();
  EXPECT_TRUE(early);
  world.ClearScene();
  EXPECT_FALSE(SceneManager::Instance());
}

TEST(TimeSlowUpdate, CompletesOnceOnTheStepThatGoesBelowZero) {
  int steps = 0;
  std::vector<int> completedAt;
  TimeSlowUpdate timer(2, 2, Action<>::Unowned([&] { completedAt.push_back(steps); }));
  // Four steps of 0.5 bring 2 down to exactly 0, which is not yet the end; the fifth goes below
  // and completes. `steps` is declared outside the loop so that the callback can record it.
  for (steps = 1; steps <= 8; ++steps) timer.Update(0.5f, 9);
  timer.ResetTime();
  timer.Cancel();
  // A completion in spite of the cancel would record 9, the value `steps` has after the loop.
  timer.Update(9, 9);
  EXPECT_EQ(completedAt, std::vector{5});
  EXPECT_FALSE(timer.isBusy);
}

TEST_F(FrameworkCore, ACountdownLabelShowsEachSecond) {
  struct Label : TimeCoolDownBase {
    void UpdateUI_Time(int time) override { shown += std::to_string(time) + ' '; }
    std::string shown;
  };
  // The start value is shown at once, then one less each second, until a value of 0 or below has
  // followed it. So 3 ends after "0", 0 still shows "-1", and -5 shows nothing. Cancel() drops the
  // callback but lets the count go on, a second Run() replaces the first, and switching the object
  // off stops the count.
  const struct {
    int from;
    void (*then)(Label&);
    const char* shown;
  } cases[] = {
      {3, [](Label&) {}, "3 2 1 0 end"},
      {0, [](Label&) {}, "0 -1 end"},
      {-5, [](Label&) {}, "end"},
      {2, [](Label& label) { label.Cancel(); }, "2 1 0 "},
      {3, [](Label& label) { label.Run(1, {}); }, "3 1 0 "},
      {3, [](Label& label) { label.GetObject().SetActive(false); }, "3 "},
  };
  for (const auto& c : cases) {
    Label& label = Spawn<Label>();
    label.Run(c.from, {label, [&] { label.shown += "end"; }});
    c.then(label);
    RunSeconds(5);
    EXPECT_EQ(label.shown, c.shown);
  }
}

// The routine holds references to the caller's variables while it is suspended, so both must
// outlive it. The callback is handed out through `reply` before the wait begins.
Routine AwaitAnswer(Action<int>& reply, int& answer) {
  WaitForCallback<int> asked([&](const Action<int>& done) { reply = done; });
  co_await asked.Answer();
  answer = asked.Result();
}

TEST_F(FrameworkCore, ARoutineWaitsForACallback) {
  Action<int> reply;
  int answer = 0;
  Spawn<Component>().StartRoutine(AwaitAnswer(reply, answer));
  RunFrames(5);
  reply(42);
  // The reply only stores the result; the routine picks it up when frames run again.
  EXPECT_EQ(answer, 0);
  RunFrames();
  EXPECT_EQ(answer, 42);
}

TEST_F(FrameworkCore, RollsPassOnceMoreThanTheirRateAndShufflesReachEveryOrder) {
  int passes = 0;
  std::set<std::string> orders;
  for (int i = 0; i < 20'000; ++i) {
    // A rate of 0 still passes one roll in 100, which gives about 200 passes in 20,000. The
    // standard deviation is about 14, so the tolerance of 50 is some three and a half of them.
    passes += Helper::RandomResult_100Percent(0);
    ASSERT_FALSE(Helper::RandomResult_1000(-1));
    ASSERT_FALSE(BotName::GetRandomBotName().empty());
    // Only the middle entry has a weight above 0, so it is drawn each time, and its 2.9 is cut
    // down to 2.
    ASSERT_EQ(Helper::RandomSystem({{{1, 0}, {2.9f, 5}, {3, 0}}}), 2);
    std::string order = "abc";
    Helper::Shuffle(order);
    orders.insert(order);
  }
  EXPECT_NEAR(passes, 200, 50);
  EXPECT_EQ(orders.size(), 6u);
}

TEST(Helper, WritesTimers) {
  // Hours appear from 3600 seconds on and do not roll over into days: 90061 is 25 hours, 1 minute
  // and 1 second. A minus sign does not count towards the two digits.
  const struct {
    std::string (*format)(int);
    int seconds;
    const char* text;
  } cases[] = {
      {Helper::FormatTimer, 3599, "59:59"},
      {Helper::FormatTimer, 3600, "01:00:00"},
      {Helper::FormatTimer, 90061, "25:01:01"},
      {Helper::FormatTimer, -1, "00:-01"},
      {Helper::FormatTimerChar, 3723, "01h02m03s"},
      {Helper::FormatTimerChar_ToMinutes, 59, "00m"},
      {Helper::FormatTimerChar_HourAndMinutes, 120, "00h02m"},
      {Helper::FormatTimer_ToDay, 90000, "01d:01h"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.format(c.seconds), c.text);
}

TEST(Helper, CountsWholeSecondsDaysAndDigits) {
  const DateTime midnight = *DateTime::Parse("2027-01-31");
  EXPECT_EQ(Helper::GetTheRestOfTheDay(midnight), 86400);
  // Half a second before midnight counts as 1, so a part of a second is rounded up here, while
  // -1.9 below is cut to -1.
  EXPECT_EQ(Helper::GetTheRestOfTheDay(midnight.AddSeconds(-0.5)), 1);
  EXPECT_EQ(Helper::GetSecondFromTime(midnight, midnight.AddSeconds(-1.9)), -1);
  EXPECT_EQ(Helper::GetStartDayInWeek(3, 0), 5);
  EXPECT_EQ(Helper::RemoveSpecialCharacter("a b_é-1"), "a-b---1");
  // The digits are paired from the right, as 1, 23 and 05, and the last pair loses its zero.
  EXPECT_EQ(Helper::SplitNumber2(12305), (std::list{1, 23, 5}));
}

}  // namespace
}  // namespace Ostrel::Framework
