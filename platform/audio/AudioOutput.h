#pragma once
// The sound card: an SDL2 audio device fed from the main thread. Each frame the audio system mixes
// just enough to keep a short queue ahead of the device, so no mixing runs on another thread and
// nothing needs a lock.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// One SDL audio device playing 16-bit stereo.
class AudioOutput {
 public:
  AudioOutput() = default;
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  /// Opens the default device at rate frames per second; false, with error(), when there is none.
  bool Open(int rate);
  /// Closes the device.
  void Close();
  /// True while a device is open.
  bool isOpen() const { return device_ != 0; }
  /// What made Open fail.
  const std::string& error() const { return error_; }
  /// The SDL driver in use ("pulseaudio", "alsa", "disk", ...).
  std::string driver() const;
  /// Frames per second the device plays.
  int rate() const { return rate_; }
  /// Frames queued and not yet played.
  int queuedFrames() const;
  /// Queues frames stereo frames (left, right, ...) in [-1, 1].
  void Queue(const float* stereo, int frames);

 private:
  uint32_t device_ = 0;
  int rate_ = 0;
  bool started_ = false;
  std::string error_;
  std::vector<int16_t> pcm_;  // reused by Queue
};

}  // namespace engine
