/*
 * Parses a score into tracks of timed notes. For each track a NoteReader walks the words of its
 * lines and follows pattern names recursively, with track.length as its cursor: a note starts at
 * the length reached so far, and a chord or rest then moves it on. ReadScore checks the lengths of
 * a loop after reading the tracks, as the longest is known only then.
 */
#include "synth/score.h"

#include <regex>
#include <sstream>

namespace Ostrel::Synth {
namespace {

constexpr float kStepsPerBar = 16;
constexpr float kMiddleC = 60;

class NoteReader {
 public:
  NoteReader(JsonReader patterns, Track& track) : patterns(std::move(patterns)), track(track) {}

  // `json` is a line of words, or a list of such lines.
  void Read(const JsonReader& json, int transpose, int depth) {
    // The depth counts nested lists as well as patterns, and it is what stops a pattern that names
    // itself.
    if (depth > 8) json.Fail("the patterns name one another without end");
    if (json.Value().IsArray()) {
      for (const JsonReader& line : json.Items()) Read(line, transpose, depth + 1);
      return;
    }
    std::istringstream words(json.String());
    for (std::string word; words >> word;) ReadWord(word, json, transpose, depth);
  }

 private:
  void ReadWord(const std::string& word, const JsonReader& line, int transpose, int depth) {
    static const std::regex kPattern(R"(@(\w+)([+-]\d{1,2})?(?:\*(\d{1,2}))?)");
    static const std::regex kSound(R"(([^:]+)(?::(\d{1,3}(?:\.\d+)?))?)");
    std::smatch match;
    // The order of the tests matters, since kSound would match "|" and "@bass" too. "@bass-12*4"
    // reads the pattern bass four times, an octave down, and "C4+E4:2" is a chord of two steps.
    if (word == "|") {
      if (std::fmod(track.length, kStepsPerBar) != 0) line.Fail("a bar is not 16 steps long");
    } else if (std::regex_match(word, match, kPattern)) {
      const int shift = transpose + (match[2].matched ? std::stoi(match[2]) : 0);
      for (int count = match[3].matched ? std::stoi(match[3]) : 1; count > 0; --count) {
        Read(patterns[match.str(1)], shift, depth + 1);
      }
    } else if (std::regex_match(word, match, kSound)) {
      AddChord(match[1], match[2].matched ? std::stof(match[2]) : 1, transpose, line);
    } else {
      line.Fail("cannot read \"" + word + '"');
    }
  }

  void AddChord(const std::string& chord, float length, int transpose, const JsonReader& line) {
    std::istringstream names(chord);
    for (std::string name; std::getline(names, name, '+');) {
      if (name == ".") continue;
      const float pitch = name == "x" || name == "o" ? kMiddleC : PitchOf(name, line);
      track.notes.push_back({track.length, length, pitch + transpose, name == "o" ? 0.45f : 1});
    }
    // Moved on after the loop, so the names in a chord start together and a rest still takes up
    // its time.
    track.length += length;
  }

  static float PitchOf(const std::string& name, const JsonReader& line) {
    static const std::regex kNote(R"(([A-G])([#b]?)(\d))");
    std::smatch match;
    if (!std::regex_match(name, match, kNote)) line.Fail('"' + name + "\" is no note");
    // A letter's place in the string is its distance from C in semitones: E is 4, F is 5, A is 9.
    // A4 comes to 12 * 5 + 9 = 69, the pitch that Play turns into 440 Hz.
    const auto semitone = static_cast<int>(std::string_view("C D EF G A B").find(name[0]));
    return 12.0f * (std::stoi(match[3]) + 1) + semitone + (match[2] == "#") - (match[2] == "b");
  }

  JsonReader patterns;
  Track& track;
};

Track ReadTrack(const JsonReader& json, const JsonReader& score, const JsonReader& shared) {
  json.AllowOnly({"instrument", "notes", "gain", "echo", "reverb", "duck"});
  const std::string name = json["instrument"].String();
  const JsonReader own = score["instruments"];
  Track track{.instrument = ReadInstrument(own.Has(name) ? own[name] : shared[name]),
              .gain = json["gain"].Or(1).Number(0, 10),
              .echo = json["echo"].Or(0).Number(0, 1),
              .reverb = json["reverb"].Or(0).Number(0, 1),
              .duck = json["duck"].Or(0).Number(0, 1)};
  NoteReader(score["patterns"], track).Read(json["notes"], 0, 0);
  // Perform steps forward by this length and ReadScore divides by it, so it must be above zero. A
  // track of nothing but rests passes.
  if (track.length <= 0) json["notes"].Fail("there are none");
  return track;
}

}  // namespace

Score ReadScore(const JsonReader& json, const JsonReader& shared) {
  json.AllowOnly({"bpm", "loop", "peak", "squeeze", "instruments", "patterns", "tracks"});
  // A beat is four steps, so 150 beats a minute give 60 / 150 / 4 = 0.1 seconds a step.
  Score score{.stepSeconds = 15 / json["bpm"].Or(150).Number(30, 1000),
              .loops = json["loop"].Or(false).Bool(),
              .peak = json["peak"].Number(0.01f, 0.95f),
              .squeeze = json["squeeze"].Or(0).Number(0, 10)};
  const auto tracks = json["tracks"].Items(1, 32);
  for (const JsonReader& track : tracks) {
    score.tracks.push_back(ReadTrack(track, json, shared));
    score.length = std::max(score.length, score.tracks.back().length);
  }
  for (std::size_t i = 0; score.loops && i < tracks.size(); ++i) {
    // With a longest track of 64 steps, one of 16 passes and one of 24 fails, as 16 steps are left
    // over.
    if (std::fmod(score.length, score.tracks[i].length) != 0) {
      tracks[i]["notes"].Fail("a track of a loop must fit the longest a whole number of times");
    }
  }
  return score;
}

}  // namespace Ostrel::Synth
