// Input scripts: every event reads and writes back the same, a bad line is refused with its
// number, and what the recorder writes of a run's input feeds the same input into another run.
#include "app/InputRecorder.h"
#include "app/InputScript.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Input;
using engine::KeyCode;
using sirens::app::InputRecorder;
using sirens::app::InputScript;

// Exercises the script format as text and then as live input. The two plain tests only parse: one
// compares what InputScript::Line writes with the text that was read, the other checks how each
// error begins. The recorder test needs the engine, because it feeds Input, steps frames and
// captures each one, then restarts and lets the parsed recording do the feeding. Frame() is the
// yardstick for both runs: its string for a replayed frame must equal the one kept from the first
// run.
TEST(InputScript, EveryKindOfEventReadsAndWritesBackTheSame) {
  const std::string text =
      "# a comment, then a blank line\n\n"
      "0.0000 key down W\n"
      "0.5000 key up W\n"
      "1.0000 click GamePlayCanvas/HUD/Pause\n"
      "1.2500 click 640.000 360.000\n"
      "1.5000 mouse down 100.500 200.250\n"
      "1.6000 mouse move 110.000 200.000\n"
      "1.7000 mouse up 120.000 200.000\n"
      "2.0000 tilt 0.5 0 -0.866025388\n";
  InputScript script;
  std::string error;
  ASSERT_TRUE(InputScript::Parse(text, script, error)) << error;
  // Ten lines give eight events, since the comment and the blank line produce none.
  ASSERT_EQ(script.events().size(), 8u);
  std::string written;
  for (const auto& e : script.events()) written += InputScript::Line(e) + "\n";
  // The comparison starts at the first event, so the text above has to be in the writer's own form
  // already: four decimals for a time, three for a pointer position.
  EXPECT_EQ(written, text.substr(text.find("0.0000")));

  // The same script object is parsed into again, and the tilt is expected at index 0, so Parse has
  // to replace the earlier eight events and not append to them.
  ASSERT_TRUE(InputScript::Parse("3 tilt 30\n3.5 click A path with spaces\n", script, error));
  // A tilt with one number is an angle in degrees: sin 30° = 0.5. With three numbers, as in the
  // text above, it is the vector itself.
  EXPECT_NEAR(script.events()[0].value.x, 0.5f, 1e-6f);
  EXPECT_EQ(script.events()[1].path, "A path with spaces");
}

TEST(InputScript, ABadLineIsRefusedWithItsNumber) {
  struct Case {
    const char* text;
    const char* error;
  };
  for (const Case& c : {Case{"1 key down Nope", "line 1: 'Nope' is no key"},
                        Case{"0 key down W\nsoon key up W", "line 2: starts with 'soon'"},
                        Case{"# ok\n1 key sideways W", "line 2: a key event is"},
                        Case{"1 tilt 120", "line 1: a tilt is at most 90 degrees"},
                        Case{"1 mouse down 5", "line 1: a pointer event is"},
                        Case{"1 jump", "line 1: 'jump' is no event"},
                        Case{"2 key down W\n1 key up W", "line 2: comes before the line above it"},
                        Case{"1", "line 1: needs a time and an event"},
                        Case{"1 click \r", "line 1: a click is"},
                        Case{"1 click\v", "line 1: a click is"},
                        Case{"1 mouse move 1e39 0", "line 1: a pointer event is"},
                        Case{"1 tilt 0 -1e39 0", "line 1: a tilt is"}}) {
    InputScript script;
    std::string error;
    EXPECT_FALSE(InputScript::Parse(c.text, script, error)) << c.text;
    // Searching backwards from position 0 makes this a "starts with" test, which leaves the rest
    // of the message free to change.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " -> " << error;
  }
}

class RecorderTest : public sirens::testing::EngineFixture {};

// The latched input of every frame of a run, as one line per frame.
std::string Frame() {
  std::string s;
  for (KeyCode k : {KeyCode::W, KeyCode::D, KeyCode::Space})
    s += std::to_string(Input::GetKey(k)) + std::to_string(Input::GetKeyDown(k)) + std::to_string(Input::GetKeyUp(k));
  s += std::to_string(Input::GetMouseButtonDown(0)) + std::to_string(Input::GetMouseButtonUp(0));
  // Only the x of the pointer and of the tilt is compared, cut to whole pixels and hundredths: 300
  // and 0.25 become "300 25".
  s += " " + std::to_string(static_cast<int>(Input::mousePosition().x)) + " " +
       std::to_string(static_cast<int>(Input::acceleration().x * 100));
  return s;
}

TEST_F(RecorderTest, ARecordedRunFeedsTheSameInputIntoAnotherRun) {
  InputRecorder recorder;
  std::vector<std::string> first;
  for (int f = 0; f < 40; ++f) {
    if (f == 2) Input::FeedKey(KeyCode::W, true);
    if (f == 5) {  // a tap between two frames
      // Both feeds come before the single Frames(1) below, so the recording has to carry two
      // events for one frame, in this order.
      Input::FeedKey(KeyCode::Space, true);
      Input::FeedKey(KeyCode::Space, false);
    }
    if (f == 9) {  // released and pressed again between two frames
      Input::FeedKey(KeyCode::W, false);
      Input::FeedKey(KeyCode::W, true);
    }
    if (f == 12) {
      Input::FeedMousePosition({300, 200, 0});
      Input::FeedMouseButton(0, true);
      Input::FeedMouseButton(0, false);
    }
    if (f == 20) Input::FeedAcceleration({0.25f, 0, -0.97f});
    if (f == 25) Input::FeedKey(KeyCode::W, false);
    // Read before the frame runs, because the replay also reads the clock before its frame; a time
    // taken afterwards would make the events due a frame late.
    const double start = engine::Time::realtimeAsDouble();
    Frames(1);
    recorder.Capture(start);
    first.push_back(Frame());
  }

  Restart();
  Input::FeedMousePosition({0, 0, 0});  // where a new process has the pointer
  InputScript script;
  std::string error;
  ASSERT_TRUE(InputScript::Parse(recorder.Text(), script, error)) << error << "\n" << recorder.Text();
  for (int f = 0; f < 40; ++f) {
    script.FeedDue(engine::Time::realtimeAsDouble(), 1.0 / 60.0);
    Frames(1);
    EXPECT_EQ(Frame(), first[static_cast<size_t>(f)]) << "frame " << f << "\n" << recorder.Text();
  }
  // The last input is fed at frame 25, so an event still waiting after 40 frames was never
  // replayed.
  EXPECT_TRUE(script.finished());
}

}  // namespace
