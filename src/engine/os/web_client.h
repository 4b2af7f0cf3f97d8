#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/action.h"

namespace Ostrel {

struct WebResponse {
  bool Succeeded() const { return error.empty(); }

  std::string body;
  std::string error;
};

struct WebRequest {
  std::string url;
  // A longer body, once unpacked, fails the request.
  size_t maxBytes = 1 << 20;
  // Slow work on the answer, such as writing it to disk. It runs on the network thread before the
  // answer is delivered, so it must own all it touches.
  std::function<void(const WebResponse&)> afterwards;
};

// What keeps a server that stops answering from holding on to the game's connections. A map or a
// list is a few kilobytes, and half a minute is far longer than a slow phone network pauses.
struct WebLimits {
  long connectSeconds = 30;
  // Less than a byte a second for this long fails the request.
  long stallSeconds = 30;
  // Requests past this many wait, in turn, for one of them to end.
  long mostAtOnce = 4;
};

// True for https, and for plain http to this machine.
bool IsSafeUrl(const std::string& url);

// GET requests on a thread of their own, so that neither a frame nor a quit ever waits for one.
// Certificates are verified; any status but 2xx is a failure, and so is a stall.
class WebClient {
 public:
  explicit WebClient(WebLimits limits = {});
  ~WebClient();

  // `onDone` is called from a later `Deliver`. The request is abandoned when its owner is gone.
  void Get(WebRequest request, Action<const WebResponse&> onDone);

  // Hands out the answers that have arrived.
  void Deliver();

  // For repeatable runs: gives the requests made since the last call this long to finish.
  void WaitForNewRequests(double seconds);

 private:
  struct Transfer;
  class Worker;

  struct Pending {
    std::shared_ptr<Transfer> transfer;
    Action<const WebResponse&> onDone;
    bool isNew = true;
  };

  WebLimits limits;
  std::vector<Pending> pending;
  std::unique_ptr<Worker> worker;
};

}  // namespace Ostrel
