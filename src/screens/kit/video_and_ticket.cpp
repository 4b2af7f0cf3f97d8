/*
 * Charges a ticket or a video for a reward, and keeps the button's face in step with the ticket
 * count while it is active.
 */
#include "screens/kit/video_and_ticket.h"

#include "data/data_manager.h"
#include "data/events.h"
#include "data/keys.h"
#include "services/manager.h"

namespace Ostrel {

bool VideoAndTicket::PayTicket() {
  // The mission counts a ticket only once it has been taken.
  if (!Progress().GameCurrencyPrefs.SubTicket(1)) return false;
  Progress().Game7DayMissionPrefs.Set7DayMission(MissionType::UseTicket);
  return true;
}

void VideoAndTicket::Pay(Action<> grant) {
  // With a ticket, grant has run before Pay returns.
  if (PayTicket()) return grant();
  Manager::Instance().ShowRewardedAd(AdUnitKeys::rewardedID, std::move(grant));
}

void VideoAndTicket::OnActivated() {
  Framework::Server::Get<OnTicketChanged>().AddListener({*this, &VideoAndTicket::ShowFace});
  // The event tells of changes only, so the present count is read here.
  ShowFace(Progress().GameCurrencyPrefs.ticket);
}

void VideoAndTicket::OnDeactivated() {
  Framework::Server::Get<OnTicketChanged>().RemoveListener({*this, &VideoAndTicket::ShowFace});
}

void VideoAndTicket::ShowFace(int tickets) {
  objTicket->SetActive(tickets > 0);
  objVideo->SetActive(tickets <= 0);
}

}  // namespace Ostrel
