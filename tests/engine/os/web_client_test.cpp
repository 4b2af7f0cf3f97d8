/*
 * Runs WebClient against a TestServer that can cut, stall or redirect its answers. Get hands over
 * a request that travels in the background, and its callback runs when the test calls Deliver, so
 * a test has to wait, then deliver, and then look at what was captured. A callback is tied to a
 * Tracked owner and lapses when that owner ends. The tests that count connections sample the
 * server between deliveries, under a deadline that turns a hang into a failed check.
 */
#include "engine/os/web_client.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "support/test_server.h"

namespace Ostrel {
namespace {

using Manner = TestServer::Manner;

// Seconds a wait may last before the test goes on to its checks. It is far above what the
// transfers need, so a slow machine does not fail a good run.
constexpr double kPatience = 120;
// A second is the shortest stall that the library can be told of.
constexpr WebLimits kImpatient{.stallSeconds = 1, .mostAtOnce = 2};

// Makes one request, with room for 100 bytes, and waits for its outcome. The error starts as
// "unanswered", so a callback that never ran differs from a success, whose error is empty, and
// from a real failure. The callback may write to a local because Deliver runs before the return
// and the owner ends with the call.
WebResponse Fetch(const std::string& url, WebLimits limits = {}) {
  WebClient web(limits);
  const Tracked owner;
  WebResponse answer{.error = "unanswered"};
  web.Get({.url = url, .maxBytes = 100}, {owner, [&](const WebResponse& got) { answer = got; }});
  web.WaitForNewRequests(kPatience);
  web.Deliver();
  return answer;
}

TEST(WebClient, GivesAWholeBodyOrAnErrorAndNothingElse) {
  TestServer server;
  // Fetch allows 100 bytes, so this body just fits and the one of 101 is the shortest that must
  // fail.
  server.Serve("/fits", std::string(100, 'x'));
  server.Serve("/long", std::string(101, 'x'));
  server.Serve("/cut", std::string(50, 'x'), Manner::CutShort);
  server.Serve("/to-file", "file:///etc/hostname", Manner::Redirect);
  // The target works when it is asked for directly, so a failure here has to come from refusing
  // the redirect.
  server.Serve("/to-plain", server.Url("/fits"), Manner::Redirect);

  EXPECT_EQ(Fetch(server.Url("/fits")).body, std::string(100, 'x'));
  EXPECT_EQ(Fetch(server.Url("/missing")).error, "HTTP 404");
  for (const std::string& url :
       {server.Url("/long"), server.Url("/cut"), server.Url("/to-file"), server.Url("/to-plain"),
        TestServer::DeadUrl(), std::string("file:///etc/hostname"), std::string()}) {
    const WebResponse answer = Fetch(url);
    EXPECT_THAT(answer.error, testing::Not(testing::AnyOf("", "unanswered"))) << url;
    // The 50 bytes that came before the cut must be dropped, not handed over beside the error.
    EXPECT_EQ(answer.body, "") << url;
  }
}

TEST(WebClient, AllowsPlainHttpOnlyToThisMachine) {
  for (const char* url : {"https://example.com/maps/", "http://localhost:8000/",
                          "http://127.0.0.1/", "http://[::1]:8000/a"}) {
    EXPECT_TRUE(IsSafeUrl(url)) << url;
  }
  // The host has to match as a whole: the second address merely begins like the loopback one, the
  // fourth has localhost as a user name before the @, and the last has no host.
  for (const char* url : {"http://example.com/", "http://127.0.0.1.example.com/", "example.com",
                          "http://localhost@example.com/", "ftp://localhost/", "https://"}) {
    EXPECT_FALSE(IsSafeUrl(url)) << url;
  }
}

TEST(WebClient, AnswersNobodyWhoIsGoneAndQuitsPastAStalledServer) {
  TestServer server;
  server.Serve("/quick", "answer");
  server.Serve("/stalled", "", Manner::Stalled);
  const auto fail = [](const WebResponse&) { ADD_FAILURE(); };
  const Tracked survivor;
  WebClient web;
  {
    const Tracked owner;
    web.Get({server.Url("/quick")}, {owner, fail});
    // Brings the quick answer in without delivering it, so it is still held when its owner ends.
    web.WaitForNewRequests(kPatience);
    web.Get({server.Url("/stalled")}, {owner, fail});
    // This request is still stalled at the end of the test, where the client is destroyed before
    // the survivor and the server. Its destructor must neither wait for the server nor call back.
    web.Get({server.Url("/stalled")}, {survivor, fail});
    while (server.RequestsFor("/stalled") < 2) std::this_thread::yield();
  }
  web.Deliver();
}

TEST(WebClient, EndsATransferThatStallsAsAFailure) {
  TestServer server;
  server.Serve("/silent", "", Manner::Stalled);
  // Sends a part and then falls silent, so the stall limit must also count silence within a body.
  server.Serve("/half", std::string(100, 'x'), Manner::StalledMidBody);
  for (const char* path : {"/silent", "/half"}) {
    EXPECT_EQ(Fetch(server.Url(path), kImpatient).error, "Timeout was reached") << path;
  }
}

TEST(WebClient, HoldsNoMoreConnectionsThanItsBoundAndStartsTheRestAsOthersEnd) {
  TestServer server;
  server.Serve("/stalled", "", Manner::Stalled);
  WebClient web(kImpatient);
  const Tracked owner;
  int failed = 0;
  // Five requests over two places run as two, two and one, a group ending after about a second of
  // silence.
  for (int i = 0; i < 5; ++i) {
    web.Get({server.Url("/stalled")}, {owner, [&](const WebResponse& got) {
                                         if (!got.Succeeded()) ++failed;
                                       }});
  }
  int most = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kPatience);
  while (failed < 5 && std::chrono::steady_clock::now() < deadline) {
    most = std::max(most, server.OpenConnections());
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    web.Deliver();
  }
  EXPECT_EQ(failed, 5);
  EXPECT_EQ(server.RequestsFor("/stalled"), 5);
  // More than 2 would break the bound, and fewer would mean that places stood empty. Stalls of a
  // second are long enough for samples 10 ms apart to catch the peak.
  EXPECT_EQ(most, kImpatient.mostAtOnce);
  EXPECT_EQ(server.OpenConnections(), 0);
}

TEST(WebClient, EveryWaitingRequestReachesTheServerOnceAPlaceIsFree) {
  TestServer server;
  server.Serve("/stalled", "answer", Manner::Stalled);
  // Requests wait longer than a connection may take, which must not count against them.
  constexpr WebLimits kLimits{.connectSeconds = 1};
  constexpr int kRequests = 3 * kLimits.mostAtOnce;
  WebClient web(kLimits);
  const Tracked owner;
  std::vector<std::string> answers;
  for (int i = 0; i < kRequests; ++i) {
    web.Get({server.Url("/stalled")},
            {owner, [&](const WebResponse& got) { answers.push_back(got.body + got.error); }});
  }
  while (server.RequestsFor("/stalled") < kLimits.mostAtOnce) std::this_thread::yield();
  // Two thirds of the requests wait here for twice the connection limit. If waiting counted as
  // connecting, they would fail and their error texts would turn up among the answers.
  std::this_thread::sleep_for(std::chrono::seconds(2 * kLimits.connectSeconds));
  EXPECT_EQ(server.RequestsFor("/stalled"), kLimits.mostAtOnce);

  server.EndStalls();
  int most = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kPatience);
  while (answers.size() < kRequests && std::chrono::steady_clock::now() < deadline) {
    most = std::max(most, server.OpenConnections());
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    web.Deliver();
  }
  EXPECT_THAT(answers, testing::AllOf(testing::SizeIs(kRequests), testing::Each("answer")));
  EXPECT_EQ(server.RequestsFor("/stalled"), kRequests);
  // Released transfers may end between two samples, so the peak can be checked only from above.
  EXPECT_LE(most, kLimits.mostAtOnce);
}

TEST(WebClient, AWaitingRequestEndsWithItsOwner) {
  TestServer server;
  server.Serve("/stalled", "", Manner::Stalled);
  server.Serve("/quick", "answer");
  WebClient web({.stallSeconds = 1, .mostAtOnce = 1});
  const Tracked survivor;
  std::vector<std::string> answers;
  const auto note = [&](const WebResponse& got) { answers.push_back(got.body + got.error); };
  web.Get({server.Url("/stalled")}, {survivor, note});
  {
    const Tracked owner;
    // The single place is taken by the stalled request, so this one is still waiting when its
    // owner goes.
    web.Get({server.Url("/quick")}, {owner, [](const WebResponse&) { ADD_FAILURE(); }});
  }
  web.Deliver();
  web.Get({server.Url("/quick")}, {survivor, note});
  web.WaitForNewRequests(kPatience);
  web.Deliver();

  EXPECT_THAT(answers, testing::ElementsAre("Timeout was reached", "answer"));
  // The one request is the survivor's; the abandoned one was never sent.
  EXPECT_EQ(server.RequestsFor("/quick"), 1);
}

}  // namespace
}  // namespace Ostrel
