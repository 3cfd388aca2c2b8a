/*
 * Registers a log sink that counts entries by type and keeps early texts, then turns both into a
 * report; the sink captures this, so the destructor has to unregister it.
 */
#include "tests/soak/LogTally.h"

#include "platform/engine/Text.h"

namespace sirens::testing {

namespace {
// Summary indexes this by the numeric LogType, so the order must follow that enum's values.
constexpr const char* kNames[] = {"info", "warning", "error", "exception"};
}

LogTally::LogTally() {
  id_ = engine::Debug::AddSink([this](const engine::LogEntry& e) {
    const auto type = static_cast<size_t>(e.type);
    ++counts_[type];
    if (e.type != engine::LogType::Log && examples_[type].size() < kExamples) examples_[type].push_back(e.message);
  });
}

LogTally::~LogTally() { engine::Debug::RemoveSink(id_); }

std::string LogTally::Summary() const {
  std::string text;
  for (size_t t = 0; t < counts_.size(); ++t) {
    text += engine::Str(kNames[t], " lines: ", counts_[t], "\n");
    for (const std::string& line : examples_[t]) text += engine::Str("  ", line, "\n");
  }
  return text;
}

}  // namespace sirens::testing
