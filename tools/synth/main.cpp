/*
 * Command-line tool that reads an instrument file and a score, renders the score and writes it as
 * a WAV file. Exceptions end in main, which logs the message and returns 1.
 */
#include "engine/core/log.h"
#include "engine/os/files.h"
#include "synth/mixdown.h"

namespace Ostrel::Synth {
namespace {

JsonReader Open(const Path& path) {
  const auto text = ReadFile(path);
  if (!text) throw std::runtime_error("cannot read " + path.string());
  return JsonReader::Parse(*text, path.filename());
}

void Synthesise(const Path& instruments, const Path& score, const Path& sound) {
  const Samples samples = Mixdown(ReadScore(Open(score), Open(instruments)));
  // By now the whole sound is made, so a mistake in either JSON file leaves an existing output as
  // it was.
  if (const auto error = ReplaceFile(sound, ToWav(samples))) throw std::system_error(error, sound);
}

}  // namespace
}  // namespace Ostrel::Synth

int main(int argc, char** argv) try {
  Ostrel::FailWritesRatherThanDie();
  if (argc != 4) throw std::runtime_error("usage: synth INSTRUMENTS.json SCORE.json OUT.wav");
  Ostrel::Synth::Synthesise(argv[1], argv[2], argv[3]);
  return 0;
} catch (const std::exception& error) {
  Ostrel::Log::Error("{}", error.what());
  return 1;
}
