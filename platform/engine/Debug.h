#pragma once
// The debug log: information, warnings, errors and exceptions, fanned out to sinks.
// A console sink on stderr is installed by the application; tests capture lines with LogCapture.
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Severity of a log line, lowest first.
enum class LogType { Log = 0, Warning = 1, Error = 2, Exception = 3 };

/// One line as a sink receives it.
struct LogEntry {
  LogType type;
  std::string message;
};

/// The process-wide debug log.
class Debug {
 public:
  using Sink = std::function<void(const LogEntry&)>;

  /// Writes an information line.
  static void Log(std::string_view message);
  /// Writes a warning line.
  static void LogWarning(std::string_view message);
  /// Writes an error line.
  static void LogError(std::string_view message);
  /// Writes an exception with its message.
  static void LogException(const std::exception& e);
  /// Writes a line of the given severity.
  static void Write(LogType type, std::string_view message);
  /// Inside a catch block: writes the exception being handled, of any type, as "context: message".
  static void LogCaught(std::string_view context);

  /// Adds a sink and returns its id for RemoveSink.
  static int AddSink(Sink sink);
  /// Removes a sink added earlier.
  static void RemoveSink(int id);
  /// Installs (or replaces) the stderr sink that prints lines at or above minLevel.
  static void SetConsole(bool enabled, LogType minLevel = LogType::Log);
  /// Parses "info", "warning", "error" or "none"; false for anything else.
  static bool ParseLevel(std::string_view text, LogType& level, bool& enabled);
};

/// Collects every log line written while it lives; for tests and tools.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  /// Every captured line in order.
  const std::vector<LogEntry>& Entries() const { return entries_; }
  /// True when some captured line contains text (of the given type, when one is named).
  bool Contains(std::string_view text) const;
  bool Contains(LogType type, std::string_view text) const;
  /// Number of captured lines that contain text.
  int Count(std::string_view text) const;
  /// Forgets what was captured so far.
  void Clear() { entries_.clear(); }

 private:
  int id_;
  std::vector<LogEntry> entries_;
};

}  // namespace engine
