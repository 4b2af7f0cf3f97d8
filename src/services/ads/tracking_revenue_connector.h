#pragma once

#include "platform/ad_network.h"

namespace Ostrel::TrackingRevenueConnector {

// The second network counts in millionths.
enum class RevenueSource { SecondAdNetwork, Any };

// Queues the five revenue events of one paid impression.
void SendRevenue_ToAnalytics(const AdInfo& info);

// In currency units. An absurd sum is logged, and returned all the same.
double ConvertRevenue(double revenue, RevenueSource source);

}  // namespace Ostrel::TrackingRevenueConnector
