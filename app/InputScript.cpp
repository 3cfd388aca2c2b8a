/*
 * Reads timed input events from text, writes them as text and feeds them to the engine. Parse
 * splits each line into words, has ParseEvent check them and fill an Event, and accepts events in
 * time order only; FeedDue relies on that order to walk them once. Line, which InputRecorder uses,
 * writes what ParseEvent reads, so a format change in one needs the same change in the other.
 */
#include "app/InputScript.h"

#include "platform/engine/Files.h"
#include "platform/engine/Input.h"
#include "platform/engine/Text.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>

namespace sirens::app {

using engine::Str;
using Kind = InputScript::Event::Kind;

namespace {
// What separates the words of a line (the white space of the C locale).
constexpr std::string_view kSpace = " \t\n\v\f\r";

std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> out;
  std::istringstream in{std::string(line)};
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The whole word must be a number: 12px fails because from_chars stops before the end, and inf and
// nan fail the finite test.
bool Number(const std::string& word, double& out) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Numbers at words[from...], exactly count of them, each within a float's range (points and
// accelerations are kept as floats: a larger value would become infinite).
bool Numbers(const std::vector<std::string>& words, size_t from, size_t count, double* out) {
  // The exact word count lets ParseEvent tell forms apart, such as one tilt angle from three
  // components. On false, out may be partly filled.
  if (words.size() != from + count) return false;
  for (size_t i = 0; i < count; ++i)
    if (!Number(words[from + i], out[i]) || std::fabs(out[i]) > std::numeric_limits<float>::max()) return false;
  return true;
}

// One line's event, or a reason it is not one.
std::string ParseEvent(std::string_view line, const std::vector<std::string>& w, InputScript::Event& e) {
  if (w.size() < 2) return "needs a time and an event";
  if (!Number(w[0], e.time) || e.time < 0) return "starts with '" + w[0] + "', not a time in seconds (0 or more)";
  const std::string& verb = w[1];
  double n[3] = {0, 0, 0};
  if (verb == "key") {
    if (w.size() != 4 || (w[2] != "down" && w[2] != "up")) return "a key event is 'key down NAME' or 'key up NAME'";
    e.kind = w[2] == "down" ? Kind::KeyDown : Kind::KeyUp;
    e.key = engine::KeyFromName(w[3].c_str());
    if (e.key == engine::KeyCode::None || e.key >= engine::KeyCode::Mouse0) return "'" + w[3] + "' is no key";
    return {};
  }
  if (verb == "click") {
    // Two numbers make a point and anything else is a path, so "click 10 20" is a point while
    // "click Menu 2" and "click 10" are paths.
    if (Numbers(w, 2, 2, n)) {
      e.kind = Kind::ClickAt;
      e.value = {static_cast<float>(n[0]), static_cast<float>(n[1]), 0};
      return {};
    }
    if (w.size() < 3) return "a click is 'click PATH' or 'click X Y'";
    // A path is the rest of the line, spaces and all, without the white space the words were split at.
    const size_t at = line.find("click") + 5;
    // The time word has already parsed as a number, so the first "click" in the line is the verb
    // itself. Trimming with kSpace also drops the carriage return of a file with Windows line
    // ends.
    const size_t start = line.find_first_not_of(kSpace, at);
    e.kind = Kind::ClickPath;
    e.path = std::string(line.substr(start, line.find_last_not_of(kSpace) + 1 - start));
    return {};
  }
  if (verb == "mouse") {
    if (w.size() != 5 || !Numbers(w, 3, 2, n) || (w[2] != "down" && w[2] != "up" && w[2] != "move"))
      return "a pointer event is 'mouse down|up|move X Y'";
    e.kind = w[2] == "down" ? Kind::MouseDown : w[2] == "up" ? Kind::MouseUp : Kind::MouseMove;
    e.value = {static_cast<float>(n[0]), static_cast<float>(n[1]), 0};
    return {};
  }
  if (verb == "tilt") {
    e.kind = Kind::Tilt;
    if (Numbers(w, 2, 1, n)) {
      if (std::fabs(n[0]) > 90) return "a tilt is at most 90 degrees either way";
      // The angle becomes a unit vector in the x-z plane: 0 gives (0, 0, -1) and 30 gives about
      // (0.5, 0, -0.866).
      const double roll = n[0] * engine::Mathf::Deg2Rad;
      e.value = {static_cast<float>(std::sin(roll)), 0, static_cast<float>(-std::cos(roll))};
      return {};
    }
    if (Numbers(w, 2, 3, n)) {
      e.value = {static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2])};
      return {};
    }
    return "a tilt is 'tilt DEGREES' or 'tilt X Y Z'";
  }
  return "'" + verb + "' is no event (key, click, mouse, tilt)";
}

std::string Point(const engine::Vector3& p) {
  char text[64];
  std::snprintf(text, sizeof(text), "%.3f %.3f", p.x, p.y);
  return text;
}

// Scripts hold canvas points while Input is fed screen points, the reverse of the conversion in
// InputRecorder::Capture.
void FeedPointer(const engine::Vector3& canvasPoint) {
  const engine::Vector2 at = engine::Canvas::CanvasToScreen({canvasPoint.x, canvasPoint.y});
  engine::Input::FeedMousePosition({at.x, at.y, 0});
}
}  // namespace

bool InputScript::Parse(std::string_view text, InputScript& out, std::string& error) {
  // Events gather in a local script, so a bad line leaves out as it was.
  InputScript script;
  std::istringstream in{std::string(text)};
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    const std::vector<std::string> words = Words(line);
    // Skipped lines have been counted already, so the numbers in errors match the file. A # starts
    // a comment only as the line's first visible character; later on it can be part of a path.
    if (words.empty() || words[0][0] == '#') continue;
    Event e;
    std::string why = ParseEvent(line, words, e);
    // Equal times are allowed and keep the order of their lines.
    if (why.empty() && !script.events_.empty() && e.time < script.events_.back().time)
      why = "comes before the line above it (events go in time order)";
    if (!why.empty()) {
      error = Str("line ", number, ": ", why);
      return false;
    }
    script.events_.push_back(std::move(e));
  }
  out = std::move(script);
  return true;
}

bool InputScript::Load(const std::filesystem::path& file, InputScript& out, std::string& error) {
  const auto text = engine::Files::ReadAllText(file);
  if (!text) {
    error = file.string() + ": cannot be read";
    return false;
  }
  if (Parse(*text, out, error)) return true;
  error = file.string() + ": " + error;
  return false;
}

std::string InputScript::Line(const Event& e) {
  char time[32];
  // Rounding to four places cannot put a later time before an earlier one, so events written in
  // order still pass Parse's order check.
  std::snprintf(time, sizeof(time), "%.4f", e.time);
  switch (e.kind) {
    case Kind::KeyDown: return Str(time, " key down ", engine::KeyName(e.key));
    case Kind::KeyUp: return Str(time, " key up ", engine::KeyName(e.key));
    case Kind::ClickPath: return Str(time, " click ", e.path);
    case Kind::ClickAt: return Str(time, " click ", Point(e.value));
    case Kind::MouseDown: return Str(time, " mouse down ", Point(e.value));
    case Kind::MouseUp: return Str(time, " mouse up ", Point(e.value));
    case Kind::MouseMove: return Str(time, " mouse move ", Point(e.value));
    case Kind::Tilt: {
      char v[96];
      // Nine significant digits bring a float back exactly, and three components select the raw
      // form in ParseEvent.
      std::snprintf(v, sizeof(v), "%.9g %.9g %.9g", e.value.x, e.value.y, e.value.z);
      return Str(time, " tilt ", v);
    }
  }
  return {};
}

void InputScript::FeedDue(double now, double frameInterval) {
  // Half a frame of lead gives each event to the nearest frame: with now at 1.00 and an interval
  // of 0.02, an event at 1.008 is fed and one at 1.012 waits. next_ is kept between calls, so no
  // event is fed twice.
  for (; next_ < events_.size() && events_[next_].time <= now + frameInterval * 0.5; ++next_) {
    const Event& e = events_[next_];
    switch (e.kind) {
      case Kind::KeyDown: engine::Input::FeedKey(e.key, true); break;
      case Kind::KeyUp: engine::Input::FeedKey(e.key, false); break;
      case Kind::ClickPath: engine::EventSystem::Click(e.path); break;
      case Kind::ClickAt:
        // The pointer moves first so that the press happens at this point; press and release then
        // go in together as one click.
        FeedPointer(e.value);
        engine::Input::FeedMouseButton(0, true);
        engine::Input::FeedMouseButton(0, false);
        break;
      case Kind::MouseDown:
        FeedPointer(e.value);
        engine::Input::FeedMouseButton(0, true);
        break;
      case Kind::MouseUp:
        FeedPointer(e.value);
        engine::Input::FeedMouseButton(0, false);
        break;
      case Kind::MouseMove: FeedPointer(e.value); break;
      case Kind::Tilt: engine::Input::FeedAcceleration(e.value); break;
    }
  }
}

}  // namespace sirens::app
