#pragma once
// Counts the log lines of a long run by severity and keeps the first few warnings and errors as
// examples. A long run writes far too many lines to keep them all (the capture itself would grow
// without bound), so only counts and a handful of texts are held.
#include <array>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"

namespace sirens::testing {

/// A log sink that counts lines while it lives.
class LogTally {
 public:
  /// Texts kept per severity.
  static constexpr size_t kExamples = 5;

  LogTally();
  ~LogTally();
  LogTally(const LogTally&) = delete;
  LogTally& operator=(const LogTally&) = delete;

  /// Lines of that severity so far.
  long Count(engine::LogType type) const { return counts_[static_cast<size_t>(type)]; }
  /// Errors and exceptions so far.
  long Faults() const { return Count(engine::LogType::Error) + Count(engine::LogType::Exception); }
  /// The first lines of that severity, at most kExamples of them.
  const std::vector<std::string>& Examples(engine::LogType type) const { return examples_[static_cast<size_t>(type)]; }
  /// The counts and the examples of warnings and worse, one per line.
  std::string Summary() const;

 private:
  int id_;
  std::array<long, 4> counts_{};
  std::array<std::vector<std::string>, 4> examples_;
};

}  // namespace sirens::testing
