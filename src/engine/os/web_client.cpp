#include "engine/os/web_client.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>

namespace Ostrel {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kIdleMilliseconds = 60'000;

template <auto kRelease>
struct Releaser {
  void operator()(auto* handle) const { kRelease(handle); }
};

using EasyHandle = std::unique_ptr<CURL, Releaser<curl_easy_cleanup>>;
using MultiHandle = std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>>;

// The empty text if `url` is malformed.
std::string UrlPart(const std::string& url, CURLUPart part) {
  const std::unique_ptr<CURLU, Releaser<curl_url_cleanup>> parsed(curl_url());
  char* text = nullptr;
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return "";
  if (curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK) return "";
  return std::unique_ptr<char, Releaser<curl_free>>(text).get();
}

bool IsLoopback(const std::string& url) {
  const std::string host = UrlPart(url, CURLUPART_HOST);
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == 127;
  return host == "localhost" || host == "[::1]";
}

}  // namespace

bool IsSafeUrl(const std::string& url) {
  const std::string scheme = UrlPart(url, CURLUPART_SCHEME);
  return scheme == "https" || (scheme == "http" && IsLoopback(url));
}

// The network thread owns `response` until it finishes the transfer, and the main thread after.
struct WebClient::Transfer {
  static size_t Receive(char* bytes, size_t, size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    transfer.tooLong = count > transfer.request.maxBytes - transfer.response.body.size();
    if (transfer.tooLong) return 0;
    transfer.response.body.append(bytes, count);
    return count;
  }

  EasyHandle Open(const WebLimits& limits) {
    EasyHandle easy(curl_easy_init());
    const auto set = [&](CURLoption option, auto value) {
      curl_easy_setopt(easy.get(), option, value);
    };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "https,http");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_ACCEPT_ENCODING, "");
    set(CURLOPT_NOSIGNAL, 1L);
    // Lets go of a name lookup that hangs, where the default is to wait for it.
    set(CURLOPT_QUICK_EXIT, 1L);
    // Else a server that stops answering keeps the connection for good.
    set(CURLOPT_CONNECTTIMEOUT, limits.connectSeconds);
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, limits.stallSeconds);
    set(CURLOPT_WRITEFUNCTION, &Receive);
    set(CURLOPT_WRITEDATA, this);
    if (IsLoopback(request.url)) set(CURLOPT_PROXY, "");
    return easy;
  }

  std::string ErrorOf(CURL* easy, CURLcode result) const {
    if (tooLong) return fmt::format("The answer is longer than {} bytes", request.maxBytes);
    if (result != CURLE_OK) return curl_easy_strerror(result);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    return status / 100 == 2 ? "" : fmt::format("HTTP {}", status);
  }

  void Finish(std::string error) {
    if (!error.empty()) response = {.error = std::move(error)};
    try {
      if (request.afterwards) request.afterwards(response);
    } catch (const std::exception& failure) {
      response = {.error = failure.what()};
    }
    promise.set_value();
  }

  bool WaitUntil(std::chrono::steady_clock::time_point deadline) const {
    return finished.wait_until(deadline) == std::future_status::ready;
  }

  WebRequest request;
  WebResponse response;
  bool tooLong = false;
  std::atomic<bool> abandoned = false;
  std::promise<void> promise;
  std::future<void> finished = promise.get_future();
};

class WebClient::Worker {
 public:
  explicit Worker(const WebLimits& limits) : limits(limits) {}
  ~Worker() {
    thread.request_stop();
    Wake();
  }

  void Add(std::shared_ptr<Transfer> transfer) {
    const std::lock_guard lock(mutex);
    incoming.push_back(std::move(transfer));
    Wake();
  }

  void Wake() { curl_multi_wakeup(multi.get()); }

 private:
  struct Running {
    std::shared_ptr<Transfer> transfer;
    EasyHandle easy;
  };

  // The bound is kept here and not by the library: some versions of it run a transfer's connect
  // clock while it waits in their own queue, which fails a request that never had its turn. Nor is
  // the library given a bound of its own, since all it could do with one is queue a transfer.
  static MultiHandle StartLibrary(long mostAtOnce) {
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    MultiHandle multi(curl_multi_init());
    // Idle connections kept for reuse come on top of the running ones, so keep no more of those.
    curl_multi_setopt(multi.get(), CURLMOPT_MAXCONNECTS, mostAtOnce);
    return multi;
  }

  // Writing to a connection that the server has dropped would otherwise end the process.
  static void BlockBrokenPipe() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  }

  void Run(const std::stop_token& stop) {
    BlockBrokenPipe();
    while (!stop.stop_requested()) {
      TakeIncoming();
      DropAbandoned();
      StartWaiting();
      int count = 0;
      curl_multi_perform(multi.get(), &count);
      FinishCompleted();
      // A place that a finished transfer left goes to the next one at once.
      if (!HasRoom() || waiting.empty()) {
        curl_multi_poll(multi.get(), nullptr, 0, kIdleMilliseconds, nullptr);
      }
    }
    DropIf([](const Running&) { return true; });
  }

  void TakeIncoming() {
    const std::lock_guard lock(mutex);
    for (auto& transfer : std::exchange(incoming, {})) waiting.push_back(std::move(transfer));
  }

  bool HasRoom() const { return std::ssize(running) < limits.mostAtOnce; }

  // Those whose owners are gone, whether they have started or not.
  void DropAbandoned() {
    DropIf([](const Running& item) { return item.transfer->abandoned.load(); });
    std::erase_if(waiting, [](const auto& transfer) { return transfer->abandoned.load(); });
  }

  // In the order they were asked for.
  void StartWaiting() {
    while (HasRoom() && !waiting.empty()) {
      std::shared_ptr<Transfer> transfer = std::move(waiting.front());
      waiting.pop_front();
      EasyHandle easy = transfer->Open(limits);
      curl_multi_add_handle(multi.get(), easy.get());
      running.push_back({std::move(transfer), std::move(easy)});
    }
  }

  void FinishCompleted() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
      DropIf([easy = message->easy_handle, result = message->data.result](const Running& item) {
        if (item.easy.get() != easy) return false;
        item.transfer->Finish(item.transfer->ErrorOf(easy, result));
        return true;
      });
    }
  }

  void DropIf(auto condition) {
    std::erase_if(running, [&](const Running& item) {
      if (!condition(item)) return false;
      curl_multi_remove_handle(multi.get(), item.easy.get());
      return true;
    });
  }

  const WebLimits limits;
  MultiHandle multi = StartLibrary(limits.mostAtOnce);
  std::mutex mutex;
  std::vector<std::shared_ptr<Transfer>> incoming;
  // The network thread's own: asked for, and waiting for a place among the running.
  std::deque<std::shared_ptr<Transfer>> waiting;
  std::vector<Running> running;
  // Last, so that it ends before all it uses.
  std::jthread thread{[this](const std::stop_token& stop) { Run(stop); }};
};

WebClient::WebClient(WebLimits limits) : limits(limits) {}
WebClient::~WebClient() = default;

void WebClient::Get(WebRequest request, Action<const WebResponse&> onDone) {
  auto transfer = std::make_shared<Transfer>();
  transfer->request = std::move(request);
  pending.push_back({transfer, std::move(onDone)});
  if (!IsSafeUrl(transfer->request.url)) {
    transfer->Finish(transfer->request.url.empty() ? "No address is set" : "Not a secure address");
    return;
  }
  if (!worker) worker = std::make_unique<Worker>(limits);
  worker->Add(std::move(transfer));
}

void WebClient::Deliver() {
  std::vector<Pending> answered;
  std::erase_if(pending, [&](const Pending& item) {
    if (item.transfer->WaitUntil({})) {
      answered.push_back(item);
      return true;
    }
    if (item.onDone) return false;
    item.transfer->abandoned = true;
    worker->Wake();
    return true;
  });
  for (const Pending& item : answered) item.onDone(item.transfer->response);
}

void WebClient::WaitForNewRequests(double seconds) {
  if (pending.empty()) return;
  using std::chrono::steady_clock;
  const auto deadline = steady_clock::now() + std::chrono::duration_cast<steady_clock::duration>(
                                                  std::chrono::duration<double>(seconds));
  for (Pending& item : pending) {
    if (std::exchange(item.isNew, false)) item.transfer->WaitUntil(deadline);
  }
}

}  // namespace Ostrel
