#pragma once
// Writes the input a run receives as an input script (see InputScript): after every frame it looks
// at what the frame's input step latched — key presses and releases, the pointer's button 0 with its
// place on the canvas, the phone's tilt — and writes one line per change, timed at the frame's start.
#include "app/InputScript.h"
#include "platform/engine/KeyCode.h"

#include <array>
#include <filesystem>
#include <string>

namespace sirens::app {

/// Records a run's input.
class InputRecorder {
 public:
  /// Looks at the frame just run (at real time frameStart) and keeps its input events.
  void Capture(double frameStart);
  /// The script so far, with a header line.
  std::string Text() const;
  /// Writes the script to file; false, with error set, when it cannot.
  bool Save(const std::filesystem::path& file, std::string& error) const;

 private:
  void Add(InputScript::Event e);

  static constexpr size_t kKeys = static_cast<size_t>(engine::KeyCode::Count);
  std::array<bool, kKeys> held_{};  // the state the events so far leave each key in
  bool pointerHeld_ = false;
  engine::Vector3 pointer_{0, 0, 0};
  engine::Vector3 tilt_{0, 0, -1};
  std::string lines_;
};

}  // namespace sirens::app
