#pragma once
// A timed script of input events, as --input plays it and --record writes it: one event a line,
// "<seconds> <event>", the seconds counted on the session's real clock from its start (in a
// headless or recorded run, frame n begins at (n - 1) × the frame interval). Events:
//   key down NAME | key up NAME     a key (engine::KeyName: W, UpArrow, Space, Escape, ...)
//   click PATH                      a click on the control at an object path
//   click X Y                       a tap of the pointer at a point of the 1280 × 720 canvas
//   mouse down X Y | mouse up X Y | mouse move X Y   the pointer's button 0 and its moves
//   tilt DEGREES | tilt X Y Z       the phone rolled right by DEGREES, or its acceleration in g
// Blank lines and lines starting with '#' are skipped. An event is fed just before the first frame
// that begins no earlier than half a frame before its time.
#include "platform/engine/KeyCode.h"
#include "platform/engine/Math.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sirens::app {

/// A parsed input script and its playback.
class InputScript {
 public:
  /// One event of the script.
  struct Event {
    enum class Kind { KeyDown, KeyUp, ClickPath, ClickAt, MouseDown, MouseUp, MouseMove, Tilt };
    double time = 0;
    Kind kind = Kind::KeyDown;
    engine::KeyCode key = engine::KeyCode::None;
    std::string path;
    engine::Vector3 value{0, 0, 0};  ///< a canvas point (x, y) or an acceleration
  };

  /// Parses text; a bad line is refused with "line N: ..." in error, and the script is empty.
  static bool Parse(std::string_view text, InputScript& out, std::string& error);
  /// Reads and parses a file; error names the file.
  static bool Load(const std::filesystem::path& file, InputScript& out, std::string& error);
  /// The line of an event as the script writes it ("1.250 key down W").
  static std::string Line(const Event& event);

  /// Feeds every event due before the coming frame (at real time now) into the engine's input.
  void FeedDue(double now, double frameInterval);
  /// The events, in time order.
  const std::vector<Event>& events() const { return events_; }
  /// True once every event has been fed.
  bool finished() const { return next_ >= events_.size(); }

 private:
  std::vector<Event> events_;
  size_t next_ = 0;
};

}  // namespace sirens::app
