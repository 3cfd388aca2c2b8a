#pragma once
// Where a drawn frame's time goes, pass by pass, for measuring the renderer. When switched on, the
// frame waits for the driver (glFinish) at the end of every pass, so each pass's time is the
// driver's whole work on it (a software renderer's rasterising included), and an occlusion query
// counts the pixels each pass wrote. Draws and triangles are counted whether or not it is on. It
// slows the frame it measures, so it is off unless a benchmark or a developer asks for it.
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>

namespace desktop {

/// The passes of a drawn frame, in the order they run.
enum class DrawPass { Clear, Sort, Opaque, Figures, Sky, Blended, Particles, Canvas, Present };
/// How many passes a frame has.
constexpr size_t kDrawPasses = 9;
/// The passes' names, by DrawPass.
constexpr std::array<const char*, kDrawPasses> kDrawPassNames{"clear",   "sort",      "opaque", "figures", "sky",
                                                              "blended", "particles", "canvas", "present"};

/// Sums of one pass over the frames measured.
struct PassTotals {
  double seconds = 0;
  uint64_t draws = 0, triangles = 0, pixels = 0;
};

/// Splits drawn frames by pass; needs a current OpenGL context while on.
class PassProfile {
 public:
  PassProfile() = default;
  ~PassProfile();
  PassProfile(const PassProfile&) = delete;
  PassProfile& operator=(const PassProfile&) = delete;

  /// Switches the per-pass waits and pixel counts on or off between frames, starting the sums afresh.
  void SetOn(bool on);
  /// True while passes are timed.
  bool on() const { return on_; }
  /// Ends the pass under way, if any, and starts pass.
  void Begin(DrawPass pass);
  /// Counts one draw call of triangles in the pass under way.
  void CountDraw(uint64_t triangles) {
    ++current_.draws;
    current_.triangles += triangles;
  }
  /// Ends the frame's last pass and adds the frame to the sums.
  void EndFrame();

  /// The sums by DrawPass over the frames since SetOn, and how many frames they hold.
  const std::array<PassTotals, kDrawPasses>& totals() const { return totals_; }
  uint64_t frames() const { return frames_; }
  /// The last frame's draws and triangles, by DrawPass (kept whether or not timing is on).
  const std::array<PassTotals, kDrawPasses>& lastFrame() const { return last_; }

 private:
  using Clock = std::chrono::steady_clock;
  void EndPass();

  bool on_ = false;
  bool inPass_ = false;
  DrawPass pass_ = DrawPass::Clear;
  PassTotals current_;
  Clock::time_point started_;
  std::array<unsigned, kDrawPasses> queries_{};
  std::array<PassTotals, kDrawPasses> totals_{}, last_{}, frame_{};
  std::array<bool, kDrawPasses> ran_{};  // the passes begun this frame, whose queries hold counts
  uint64_t frames_ = 0;
};

}  // namespace desktop
