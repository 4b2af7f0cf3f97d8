/*
 * Sends each line to standard error through one logger and copies it to every living Capture. One
 * shared Output holds the logger, the list of captures and a mutex, which also guards the lines
 * inside each Capture. A Capture puts its own address in the list when built and takes it out when
 * destroyed, so Write never meets a dead one.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace Ostrel::Log {
namespace {

struct Output {
  Output() { logger.set_pattern("%H:%M:%S.%e %l: %v"); }

  std::mutex mutex;
  // This sink does no locking of its own, so the logger is only used with the mutex held.
  spdlog::logger logger{"game", std::make_shared<spdlog::sinks::stderr_sink_st>()};
  std::vector<Capture*> captures;
};

Output& TheOutput() {
  static Output output;
  return output;
}

}  // namespace

void Write(Level level, std::string_view text) {
  // Indexed by Level, so the order must match that enum.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err};
  Output& output = TheOutput();
  const std::scoped_lock lock(output.mutex);
  output.logger.log(kLevels[static_cast<int>(level)], text);
  for (Capture* capture : output.captures) capture->lines.emplace_back(level, text);
}

Capture::Capture() {
  const std::scoped_lock lock(TheOutput().mutex);
  TheOutput().captures.push_back(this);
}

Capture::~Capture() {
  const std::scoped_lock lock(TheOutput().mutex);
  std::erase(TheOutput().captures, this);
}

std::vector<std::string> Capture::Lines(Level atLeast) const {
  const std::scoped_lock lock(TheOutput().mutex);
  std::vector<std::string> texts;
  for (const auto& [level, text] : lines) {
    if (level >= atLeast) texts.push_back(text);
  }
  return texts;
}

bool Capture::Contains(std::string_view text) const {
  // Lines takes the mutex and returns a copy. Locking here too would deadlock, as the mutex is not
  // recursive.
  return std::ranges::any_of(
      Lines(), [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace Ostrel::Log
