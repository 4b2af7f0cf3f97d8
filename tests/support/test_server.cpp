/*
 * Serves pages from a map over real HTTP, with httplib listening on a thread of its own and its
 * workers calling State::Answer. The test changes the pages and reads the request counts from its
 * own thread, so one mutex guards these and the two flags that end stalls. A stalled worker sleeps
 * on the condition variable until EndStalls or the destructor sets a flag and notifies. The port
 * is fixed before the thread starts, so Url needs no lock.
 */
#include "support/test_server.h"

#include <array>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <httplib.h>

namespace Ostrel {

struct TestServer::State {
  struct Page {
    std::string body;
    Manner manner;
  };

  // The request is counted before its page is looked up, so a 404 counts as well.
  void Answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    requests.insert(request.path);
    const auto found = pages.find(request.path);
    if (found == pages.end()) {
      response.status = 404;
      response.set_content("Not here", "text/plain");
      return;
    }
    // A copy, because the wait below gives up the lock, and Serve or Remove may then change the
    // map entry.
    const Page page = found->second;
    switch (page.manner) {
      case Manner::Whole:
        return response.set_content(page.body, "application/octet-stream");
      case Manner::CutShort:
        // The promised length is the full size, but returning false makes httplib drop the
        // connection: of a 10-byte body, 5 bytes arrive.
        return response.set_content_provider(
            page.body.size(), "application/octet-stream",
            [body = page.body](size_t, size_t, httplib::DataSink& sink) {
              sink.write(body.data(), body.size() / 2);
              return false;
            });
      case Manner::Stalled:
        // Waiting frees the mutex, so other requests and the test's calls go on. Once stallsEnded
        // is set, later requests pass straight through.
        stallsMayEnd.wait(lock, [this] { return closing || stallsEnded; });
        if (!closing) response.set_content(page.body, "application/octet-stream");
        return;
      case Manner::StalledMidBody:
        return response.set_content_provider(
            page.body.size(), "application/octet-stream",
            [this, body = page.body](size_t, size_t, httplib::DataSink& sink) {
              sink.write(body.data(), body.size() / 2);
              // The provider runs after Answer has returned and released its lock, so it takes the
              // mutex itself. EndStalls has no effect here: just closing ends this wait.
              std::unique_lock stalled(mutex);
              stallsMayEnd.wait(stalled, [this] { return closing; });
              return false;
            });
      case Manner::Redirect:
        return response.set_redirect(page.body);
    }
  }

  std::mutex mutex;
  std::condition_variable stallsMayEnd;
  bool closing = false;
  bool stallsEnded = false;
  std::map<std::string, Page> pages;
  // Holds a path once for every request made for it, so count() gives the requests for one path
  // and size() those for all.
  std::multiset<std::string> requests;
  httplib::Server server;
  int port = 0;
  std::thread thread;
};

TestServer::TestServer() : state(std::make_unique<State>()) {
  state->server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    state->Answer(request, response);
  });
  // One request per connection, so no worker stays behind on an idle one, waiting for the next.
  state->server.set_keep_alive_max_count(1);
  state->port = state->server.bind_to_any_port("127.0.0.1");
  if (state->port < 0) throw std::runtime_error("No loopback port is free");
  state->thread = std::thread([this] { state->server.listen_after_bind(); });
  while (!state->server.is_running()) std::this_thread::yield();
}

TestServer::~TestServer() {
  {
    // The flag must be set and notified before the join: the listening thread returns after its
    // workers have finished, and a stalled one would otherwise sleep for ever.
    const std::lock_guard lock(state->mutex);
    state->closing = true;
  }
  state->stallsMayEnd.notify_all();
  state->server.stop();
  state->thread.join();
}

void TestServer::Serve(const std::string& path, std::string body, Manner manner) {
  const std::lock_guard lock(state->mutex);
  state->pages.insert_or_assign(path, State::Page{std::move(body), manner});
}

void TestServer::Remove(const std::string& path) {
  const std::lock_guard lock(state->mutex);
  state->pages.erase(path);
}

void TestServer::EndStalls() {
  {
    const std::lock_guard lock(state->mutex);
    state->stallsEnded = true;
  }
  state->stallsMayEnd.notify_all();
}

std::string TestServer::Url(const std::string& path) const {
  return fmt::format("http://127.0.0.1:{}{}", state->port, path);
}

int TestServer::RequestsFor(const std::string& path) const {
  const std::lock_guard lock(state->mutex);
  return static_cast<int>(state->requests.count(path));
}

int TestServer::RequestCount() const {
  const std::lock_guard lock(state->mutex);
  return static_cast<int>(state->requests.size());
}

// Matches the socket inodes among this process's descriptors with the rows of the kernel's TCP
// table whose remote end is the server. The server's own ends have that address as the local one,
// so they don't match.
int TestServer::OpenConnections() const {
  constexpr std::string_view kEstablished = "01";
  in_addr loopback{};
  // On a little-endian machine, port 8080 gives "0100007F:1F90".
  inet_pton(AF_INET, "127.0.0.1", &loopback);
  // The kernel writes the address as the number that its bytes in network order make.
  const std::string server = fmt::format("{:08X}:{:04X}", loopback.s_addr, state->port);
  // Listed before the table is read, which takes a while and may give a line twice as it changes:
  // a connection counts only if it was open at the moment between the two.
  std::set<std::string> held;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    // A descriptor may close between the listing and this read. The target is then empty and fails
    // the prefix check, where the throwing overload would end the count.
    std::error_code unreadable;
    const std::string target = std::filesystem::read_symlink(entry.path(), unreadable);
    // "socket:[12345]" has 14 characters, so 5 are taken from the eighth on: "12345".
    if (target.starts_with("socket:[")) held.insert(target.substr(8, target.size() - 9));
  }
  std::ifstream table("/proc/net/tcp");
  std::string line;
  // Skips the column titles.
  std::getline(table, line);
  // A set, so a row that the table gives twice counts once.
  std::set<std::string> open;
  while (std::getline(table, line)) {
    // The remote address, the state and the socket's inode are the third, fourth and tenth.
    std::istringstream fields(line);
    std::array<std::string, 10> column;
    for (std::string& each : column) fields >> each;
    if (column[2] == server && column[3] == kEstablished && held.contains(column[9])) {
      open.insert(column[9]);
    }
  }
  return static_cast<int>(open.size());
}

}  // namespace Ostrel
