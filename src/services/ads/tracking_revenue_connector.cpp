#include "services/ads/tracking_revenue_connector.h"

#include "engine/core/log.h"
#include "data/data_manager.h"
#include "services/analytics/analytics_manager.h"

namespace Ostrel::TrackingRevenueConnector {

void SendRevenue_ToAnalytics(const AdInfo& info) {
  const double value = ConvertRevenue(info.revenue, RevenueSource::Any);
  const RemotePrefs& remote = Progress().RemotePrefs;
  const std::pair<const char*, float> events[] = {
      {"ad_impression", 1.0f},
      {"ad_impression_1", remote.ad_impression_multiply_1},
      {"ad_impression_2", remote.ad_impression_multiply_2},
      {"ad_impression_3", remote.ad_impression_multiply_3},
      {"ad_impression_4", remote.ad_impression_multiply_4}};
  for (const auto& [name, multiply] : events) {
    AnalyticsManager::Instance().LogEvent_AdImpression(
        name, {{"ad_platform", "Android"}, {"value", value * multiply}, {"currency", "USD"}});
  }
}

double ConvertRevenue(double revenue, RevenueSource source) {
  const double value = source == RevenueSource::SecondAdNetwork ? revenue / 1'000'000 : revenue;
  if (value >= 1000) {
    Log::Error(
        "Impression Fail: {}////////////////// Check /////////////////////////"
        "------------------------------------------",
        value);
  }
  return value;
}

}  // namespace Ostrel::TrackingRevenueConnector
