#include "services/analytics/analytics_manager.h"

#include "engine/core/log.h"
#include "platform/platform.h"
#include "framework/utilities/call_after.h"
#include "data/data_manager.h"
#include "data/events.h"
#include "services/analytics/remote_values.h"

namespace Ostrel {
namespace {

constexpr std::array kStatusNames = {"none", "click", "auto"};
constexpr std::array kProductNames = {
    "none", "car_pack", "free_booster_pack", "no_ads", "special_offer", "starter_pack", "vip_pack"};
constexpr std::array kPointNames = {
    "none",          "popup_car_pack",      "popup_free_booster_pack",
    "popup_no_ads",  "popup_special_offer", "popup_starter_pack",
    "popup_vip_pack"};

template <class Item>
Item TakeOldest(std::deque<Item>& queue) {
  Item item = std::move(queue.front());
  queue.pop_front();
  return item;
}

void Send(const AnalyticsManager::Event& event) {
  Platform::Get().analytics->LogEvent(event.eventName, event.parameters);
}

void Send(const AnalyticsManager::Property& property) {
  Platform::Get().analytics->SetUserProperty(property.eventName, property.eventValue);
}

}  // namespace

void AnalyticsManager::OnCreate() {
  SingletonDontDestroy::OnCreate();
  timeSlowUpdate_PushEvent = {
      timeDelayPushEvent, timeDelayPushEvent, {*this, &AnalyticsManager::OnPushEvent}};
}

void AnalyticsManager::OnFirstFrame() {
  Platform::Get().analytics->CheckDependencies({*this, &AnalyticsManager::OnDependenciesChecked});
}

void AnalyticsManager::OnFrame() {
  timeSlowUpdate_PushEvent.Update(Time::Delta(), Time::RealDelta());
}

void AnalyticsManager::LogEventProperties_Level(int level) {
  AddEventProperty({"level", std::to_string(level)});
}

void AnalyticsManager::LogEvent_iap_show(ProductName product, IAPStatusShow status,
                                         IAPPoint point) {
  AddEventListParameter({"iap_show",
                         {{"status_show", kStatusNames.at(static_cast<size_t>(status))},
                          {"product_name", kProductNames.at(static_cast<size_t>(product))},
                          {"point", kPointNames.at(static_cast<size_t>(point))}}});
}

void AnalyticsManager::LogEvent_AdImpression(std::string eventName,
                                             std::vector<AnalyticsParameter> parameters) {
  AddEventAdImpression({std::move(eventName), std::move(parameters)});
}

void AnalyticsManager::OnPushEvent() {
  timeSlowUpdate_PushEvent.ResetTime();
  if (!isLogEvent) return;
  if (!lstEventDataAdImpression.empty()) return Send(TakeOldest(lstEventDataAdImpression));
  if (!lstEventDataProperty.empty()) return Send(TakeOldest(lstEventDataProperty));
  if (!lstEventDataNormal.empty()) return Send(TakeOldest(lstEventDataNormal));
  if (!lstEventDataListParameter.empty()) return Send(TakeOldest(lstEventDataListParameter));
}

void AnalyticsManager::OnDependenciesChecked(const std::optional<std::string>& problem) {
  if (problem) {
    Log::Error("Could not resolve the analytics dependencies: {}", *problem);
  } else {
    FetchRemoteConfig();
  }
  isLogEvent = true;
}

void AnalyticsManager::FetchRemoteConfig() {
  Platform::Get().remoteSettings->Fetch({*this, &AnalyticsManager::OnFetched});
}

void AnalyticsManager::OnFetched(bool succeeded) {
  if (!succeeded) return Log::Info("Log::: Fetch Remote Config: Failed........");
  Platform::Get().remoteSettings->Activate();
  StartRoutine(DelayEndOfFrame({*this, &AnalyticsManager::RefrectProperties}));
}

void AnalyticsManager::RefrectProperties() {
  World::Post({*this, [] {
                 CopyRemoteValues(*Platform::Get().remoteSettings, Progress().RemotePrefs);
                 Framework::Server::Get<OnRemoteCompleted>().Dispatch();
               }});
}

Routine AnalyticsManager::DelayEndOfFrame(Action<> onComplete) {
  return Framework::CallAfter(EndOfFrame(), std::move(onComplete));
}

}  // namespace Ostrel
