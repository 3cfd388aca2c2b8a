/*
 * Turns each log call into one LogEntry and hands it to the registered sinks in the order they
 * were added; with no sink, the line is dropped. Console output and LogCapture are both ordinary
 * sinks, sharing one process-wide list and id counter.
 */
#include "platform/engine/Debug.h"

#include <cstdio>
#include <utility>

namespace engine {

namespace {
struct SinkSlot {
  int id;
  Debug::Sink sink;
};

struct LogState {
  std::vector<SinkSlot> sinks;
  int nextId = 1;
  // 0 means no console sink, which works because ids start at 1.
  int consoleId = 0;
};

// Built on first call, so code logging during static initialisation finds it ready.
LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogType type) {
  switch (type) {
    case LogType::Log: return "";
    case LogType::Warning: return "Warning: ";
    case LogType::Error: return "Error: ";
    case LogType::Exception: return "Exception: ";
  }
  return "";
}
}  // namespace

void Debug::Write(LogType type, std::string_view message) {
  LogEntry entry{type, std::string(message)};
  // By index: a sink may add sinks while it runs (those see the next line on).
  auto& sinks = State().sinks;
  for (size_t i = 0, n = sinks.size(); i < n && i < sinks.size(); ++i) sinks[i].sink(entry);
}

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }
void Debug::LogException(const std::exception& e) { Write(LogType::Exception, e.what()); }

void Debug::LogCaught(std::string_view context) {
  std::string what;
  try {
    // Rethrows the exception being handled to recover its type; with none in flight this would
    // call std::terminate.
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
    what = "a non-standard exception";  // game code may throw anything; its type names nothing useful
  }
  Write(LogType::Exception, std::string(context) + ": " + what);
}

int Debug::AddSink(Sink sink) {
  auto& s = State();
  int id = s.nextId++;
  s.sinks.push_back({id, std::move(sink)});
  return id;
}

void Debug::RemoveSink(int id) {
  auto& sinks = State().sinks;
  std::erase_if(sinks, [id](const SinkSlot& slot) { return slot.id == id; });
}

void Debug::SetConsole(bool enabled, LogType minLevel) {
  auto& s = State();
  // The old sink goes first, so repeated calls don't print lines twice.
  if (s.consoleId) RemoveSink(s.consoleId);
  s.consoleId = 0;
  if (!enabled) return;
  s.consoleId = AddSink([minLevel](const LogEntry& e) {
    // With minLevel Warning (1), a Log line (0) is dropped while Warning, Error and Exception (1
    // to 3) are printed.
    if (e.type < minLevel) return;
    std::fprintf(stderr, "%s%s\n", Prefix(e.type), e.message.c_str());
  });
}

// "none" clears enabled and leaves level as it was; unknown text also leaves level alone but has
// already set enabled to true.
bool Debug::ParseLevel(std::string_view text, LogType& level, bool& enabled) {
  enabled = true;
  if (text == "info") level = LogType::Log;
  else if (text == "warning") level = LogType::Warning;
  else if (text == "error") level = LogType::Error;
  else if (text == "none") enabled = false;
  else return false;
  return true;
}

LogCapture::LogCapture() : id_(Debug::AddSink([this](const LogEntry& e) { entries_.push_back(e); })) {}
// The sink holds this object's address, so it must be gone before entries_ is destroyed.
LogCapture::~LogCapture() { Debug::RemoveSink(id_); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

bool LogCapture::Contains(LogType type, std::string_view text) const {
  for (const auto& e : entries_)
    if (e.type == type && e.message.find(text) != std::string::npos) return true;
  return false;
}

// Counts lines, not occurrences: a line holding text twice adds one, and empty text matches every
// line.
int LogCapture::Count(std::string_view text) const {
  int n = 0;
  for (const auto& e : entries_)
    if (e.message.find(text) != std::string::npos) ++n;
  return n;
}

}  // namespace engine
