/*
 * Turns script text into a list of steps and runs them in order. ParseCommand looks up the first
 * word in kCommands, and the parser found there takes its arguments from Words and returns a
 * closure over their values. Mistakes in the wording therefore surface while the Script is built,
 * and Run deals with what goes wrong in the game. A new command takes a parser and a row in the
 * table.
 */
#include "playtest/script.h"

#include <sstream>

#include <fmt/core.h>

#include "engine/core/text.h"
#include "engine/ui/label.h"
#include "playtest/monkey.h"
#include "playtest/racing.h"
#include "playtest/targets.h"

namespace Ostrel::Playtest {
namespace {

using Step = std::function<void(Session&)>;

// Session::Wait counts frames in a long: 1e7 s are 6e8 frames, which fit even where a long has 32
// bits.
constexpr float kLongestWait = 1e7f;
constexpr long kMostActs = 1'000'000'000;

// The words of a line, taken from the left. Each call throws Failure if its word is wrong.
class Words {
 public:
  // On a blank line find_last_not_of gives npos, and npos + 1 wraps to 0, so the view is empty.
  // The view points into the caller's string, which must outlive this object.
  explicit Words(std::string_view line) : rest(line.substr(0, line.find_last_not_of(kBlanks) + 1)) {
    SkipBlanks();
  }

  bool AtEnd() const { return rest.empty(); }

  std::string Word(std::string_view what) {
    return Take(std::min(rest.find_first_of(kBlanks), rest.size()), what);
  }

  std::string Rest(std::string_view what) { return Take(rest.size(), what); }

  // The type of max picks what is parsed: 1.0f takes a fraction, a long takes a whole number. NaN
  // would fail both comparisons and so be refused.
  template <class T>
  T Number(std::string_view what, T max) {
    const std::optional<T> value = NumberFrom<T>(Word(what));
    if (value && *value >= 0 && *value <= max) return *value;
    throw Failure(fmt::format("{} must be a number from 0 to {}", what, max));
  }

  float Seconds() { return Number("SECONDS", kLongestWait); }
  float TimeOut() { return AtEnd() ? Session::kDefaultTimeOut : Seconds(); }
  Vec2 Place() { return Vec2{Number("X", 1.0f), Number("Y", 1.0f)}; }

  std::string Target() {
    std::string target = Word("TARGET");
    if (IsWellFormedTarget(target)) return target;
    throw Failure("TARGET must be Screen or Screen/Name, with #n for the n-th match");
  }

 private:
  static constexpr std::string_view kBlanks = " \t\r";

  std::string Take(size_t length, std::string_view what) {
    if (AtEnd()) throw Failure(fmt::format("{} is missing", what));
    // Copied, as the steps keep their words long after the line is gone.
    std::string taken(rest.substr(0, length));
    rest.remove_prefix(length);
    SkipBlanks();
    return taken;
  }

  void SkipBlanks() { rest.remove_prefix(std::min(rest.find_first_not_of(kBlanks), rest.size())); }

  std::string_view rest;
};

// For what the game only hears of in its next frame.
Step ThenOneFrame(Step step) {
  return [step = std::move(step)](Session& session) {
    step(session);
    session.RunFrame();
  };
}

Step Wait(Words& words) {
  return [seconds = words.Seconds()](Session& s) { s.Wait(seconds); };
}

Step Until(Words& words) {
  const std::string target = words.Target();
  return [target, timeOut = words.TimeOut()](Session& s) { s.WaitFor(target, timeOut); };
}

Step Gone(Words& words) {
  const std::string target = words.Target();
  return [target, timeOut = words.TimeOut()](Session& session) {
    if (!session.WaitUntil([&] { return !FindTarget(target); }, timeOut)) {
      throw Failure(fmt::format("{} is still active after {} s", target, timeOut));
    }
  };
}

Step Tap(Words& words) {
  const std::string target = words.Target();
  return [target, timeOut = words.TimeOut()](Session& s) { s.Tap(target, timeOut); };
}

Step Press(Words& words) {
  return ThenOneFrame([place = words.Place()](Session& s) { s.Press(place); });
}

Step Move(Words& words) {
  return ThenOneFrame([place = words.Place()](Session& s) { s.Move(place); });
}

Step Release(Words&) { return ThenOneFrame(&Session::Release); }

Step Type(Words& words) {
  return ThenOneFrame([text = words.Rest("TEXT")](Session& s) { s.Type(text); });
}

Step Text(Words& words) {
  return [target = words.Target()](Session& session) {
    // The wait is for the target, not for its text: the labels are looked at once, when the target
    // is found, and the first active one is printed.
    for (const Ref<ui::Label>& label : session.WaitFor(target).GetAllInChildren<ui::Label>()) {
      if (label->IsActive()) return session.Print(fmt::format("text {} {}", target, label->Text()));
    }
    throw Failure(target + " shows no text");
  };
}

Step DriveRace(Words& words) {
  const bool straight = !words.AtEnd();
  if (straight && words.Word("straight") != "straight")
    throw Failure("only \"straight\" may follow");
  return [straight](Session& s) { Drive(s, straight ? Steering::None : Steering::RoundTraps); };
}

Step Home(Words&) { return GoHome; }

Step Background(Words&) {
  // No frame runs here, unlike in Foreground, so a wait must follow if time is to pass in the
  // background.
  return [](Session& s) { s.SetInBackground(true); };
}

Step Foreground(Words&) {
  return ThenOneFrame([](Session& s) { s.SetInBackground(false); });
}

Step MonkeyActs(Words& words) {
  return [acts = words.Number("N", kMostActs)](Session& s) { Monkey(s, acts); };
}

Step Shot(Words& words) {
  return [file = words.Rest("FILE.png")](Session& s) { s.Shot(file); };
}

constexpr struct {
  std::string_view name;
  Step (*parse)(Words&);
} kCommands[] = {
    {"wait", Wait},
    {"until", Until},
    {"gone", Gone},
    {"tap", Tap},
    {"press", Press},
    {"move", Move},
    {"release", Release},
    {"type", Type},
    {"text", Text},
    {"drive", DriveRace},
    {"home", Home},
    {"background", Background},
    {"foreground", Foreground},
    {"monkey", MonkeyActs},
    {"shot", Shot},
};

Step ParseCommand(Words words) {
  const std::string name = words.Word("a command");
  for (const auto& command : kCommands) {
    if (command.name != name) continue;
    Step step = command.parse(words);
    // What the parser left over is a mistake: in "tap A 5 6" the 6 remains, and the line is
    // refused.
    if (!words.AtEnd()) throw Failure("too many words");
    return step;
  }
  throw Failure("there is no such command");
}

}  // namespace

Script::Script(std::string_view text) {
  std::istringstream stream{std::string(text)};
  int number = 0;
  for (std::string line; std::getline(stream, line);) {
    // Counted before blank lines and comments are skipped, so the number matches the one an editor
    // shows.
    ++number;
    if (Words(line).AtEnd()) continue;
    line = Words(line).Rest("a command");
    if (line.starts_with('#')) continue;

    const std::string label = fmt::format("line {} \"{}\"", number, line);
    try {
      lines.push_back({label, ParseCommand(Words(line))});
    } catch (const Failure& failure) {
      throw Failure(fmt::format("{}: {}", label, failure.what()));
    }
  }
}

void Script::Run(Session& session) const {
  // The first step to fail ends the run. Errors from the game itself get the label too, as
  // std::exception is caught and not just Failure.
  for (const Line& line : lines) {
    try {
      line.run(session);
    } catch (const std::exception& error) {
      throw Failure(
          fmt::format("{}: {} (open screens: {})", line.label, error.what(), OpenScreens()));
    }
  }
}

}  // namespace Ostrel::Playtest
