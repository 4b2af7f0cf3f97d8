#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/analytics.h"
#include "framework/events/singleton.h"
#include "framework/timers/time_slow_update.h"
#include "services/analytics/offer_names.h"

namespace Ostrel {

// Sends what the game reports, one item every two seconds of game time, and fetches the remote
// settings once a launch.
class AnalyticsManager : public Framework::SingletonDontDestroy<AnalyticsManager> {
 public:
  struct Event {
    std::string eventName;
    std::vector<AnalyticsParameter> parameters;
  };

  struct Property {
    std::string eventName;
    std::string eventValue;
  };

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void LogEventProperties_Level(int level);
  void LogEvent_Level(int /*level*/) { AddEventNormal("level"); }
  void LogEvent_Inter_Network(const std::string& networkInter) { AddEventNormal(networkInter); }
  void LogEvent_Reward_Network(const std::string& networkReward) { AddEventNormal(networkReward); }
  void LogEvent_iap_show(ProductName product, IAPStatusShow status, IAPPoint point);
  void LogEvent_AdImpression(std::string eventName, std::vector<AnalyticsParameter> parameters);

  // One queue each, from the most urgent to the least.
  void AddEventAdImpression(Event event) { lstEventDataAdImpression.push_back(std::move(event)); }
  void AddEventProperty(Property property) { lstEventDataProperty.push_back(std::move(property)); }
  void AddEventNormal(std::string name) { lstEventDataNormal.push_back({std::move(name)}); }
  void AddEventListParameter(Event event) { lstEventDataListParameter.push_back(std::move(event)); }

  void FetchRemoteConfig();
  // Copies the active remote values into the saved progress, in the next frame.
  void RefrectProperties();

  float timeDelayPushEvent = 2;

 private:
  void OnDependenciesChecked(const std::optional<std::string>& problem);
  void OnFetched(bool succeeded);
  void OnPushEvent();
  Routine DelayEndOfFrame(Action<> onComplete);

  bool isLogEvent = false;
  std::deque<Event> lstEventDataAdImpression;
  std::deque<Property> lstEventDataProperty;
  std::deque<Event> lstEventDataNormal;
  std::deque<Event> lstEventDataListParameter;
  TimeSlowUpdate timeSlowUpdate_PushEvent;
};

}  // namespace Ostrel
