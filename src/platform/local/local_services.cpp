/*
 * Answers for the app store, the social network and telephony out of the settings and the system's
 * locale. The store's answers and the network's completion are posted to World, so a caller gets
 * them after its request has returned.
 */
#include "platform/local/local_services.h"

#include <stdexcept>

#include "engine/os/shell.h"
#include "engine/scene/world.h"

namespace Ostrel {
namespace {

constexpr char kReviewTicket[] = "local";

template <class Answer>
void AnswerNextFrame(const Action<const Answer&>& action, const Answer& answer) {
  // Captures copies, since the answers are temporaries that are gone when the posted action runs.
  World::Post(Action<>::Unowned([action, answer] { action(answer); }));
}

}  // namespace

void LocalStore::CheckForUpdate(Action<const UpdateAnswer&> onAnswer) {
  AnswerNextFrame(onAnswer, {.succeeded = true, .updateAvailable = settings.storeUpdateAvailable});
}

void LocalStore::RequestReview(Action<const ReviewAnswer&> onAnswer) {
  AnswerNextFrame(onAnswer, {.ticket = kReviewTicket});
}

void LocalStore::LaunchReview(const std::string& ticket, Action<const ReviewAnswer&> onEnded) {
  AnswerNextFrame(onEnded, {.error = ticket == kReviewTicket ? "" : "InvalidRequest"});
}

void LocalSocialNetwork::Initialize(Action<> onFinished, Action<bool>) {
  World::Post({*this, [this, onFinished] {
                 isInitialized = true;
                 onFinished();
               }});
}

std::string LocaleTelephony::NetworkCountry() const {
  // Only an unset country falls through to the locale; one set to an empty text is returned as it
  // is.
  if (settings.networkCountry) return *settings.networkCountry;
  std::string country = LocaleCountry();
  if (country.empty()) throw std::runtime_error("the system's locale names no country");
  return country;
}

}  // namespace Ostrel
