#pragma once

#include <memory>
#include <string>

namespace Ostrel {

// A real web server on a loopback port. A path it was not told about is a 404.
class TestServer {
 public:
  enum class Manner {
    Whole,
    CutShort,        // Promises the whole body, sends half and hangs up.
    Stalled,         // Answers only once the stalls are ended.
    StalledMidBody,  // Sends the headers and half the body, and then nothing.
    Redirect,        // To the address in the body.
  };

  TestServer();
  ~TestServer();

  void Serve(const std::string& path, std::string body, Manner manner = Manner::Whole);
  void Remove(const std::string& path);
  // Lets every stalled page answer with its body, now and from then on.
  void EndStalls();

  // Paths begin with a slash.
  std::string Url(const std::string& path = "/") const;
  int RequestsFor(const std::string& path) const;
  int RequestCount() const;
  // Those that this process holds open to it, counted from the clients' end, since a stalled page
  // never lets go of its own. Other programs' connections may share the port numbers.
  int OpenConnections() const;

  // An address that refuses every connection.
  static std::string DeadUrl(const std::string& path = "/") { return "http://127.0.0.1:1" + path; }

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace Ostrel
