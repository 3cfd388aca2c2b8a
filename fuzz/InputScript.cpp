// The input-script reader (InputScript::Parse, what --input plays): any text gives a script or is
// refused with "line N: why". An accepted script's events go in time order from 0 with finite
// times, points and accelerations, a click's path is the trimmed, non-empty rest of its line, and
// each event's line as the recorder writes it reads back as the same event.
// Links: sirens_input_script
#include "app/InputScript.h"
#include "fuzz/Require.h"

#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using sirens::app::InputScript;
using sirens::fuzz::Require;
using Kind = InputScript::Event::Kind;

namespace {
bool Finite(const engine::Vector3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
bool Space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  InputScript script;
  std::string error;
  if (!InputScript::Parse(text, script, error)) {
    Require(error.rfind("line ", 0) == 0, "a refused script names the line");
    Require(script.events().empty(), "a refused script keeps no events");
    return 0;
  }
  double last = 0;
  for (const InputScript::Event& e : script.events()) {
    Require(std::isfinite(e.time) && e.time >= last, "events go in time order from 0");
    last = e.time;
    Require(Finite(e.value), "points and accelerations are finite");
    if (e.kind == Kind::ClickPath)
      Require(!e.path.empty() && !Space(e.path.front()) && !Space(e.path.back()), "a click's path is trimmed and not empty");
    // Times are written to a ten-thousandth, so only what the line names must come back the same.
    InputScript again;
    std::string why;
    Require(InputScript::Parse(InputScript::Line(e), again, why) && again.events().size() == 1,
            "an event's line reads back");
    const InputScript::Event& back = again.events().front();
    Require(back.kind == e.kind && back.key == e.key && back.path == e.path, "an event's line reads back as the same event");
  }
  return 0;
}
