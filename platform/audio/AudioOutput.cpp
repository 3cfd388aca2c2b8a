/*
 * Opens an SDL audio device, converts float stereo to 16-bit samples and pushes them into SDL's
 * queue, which the device drains by itself. Queue does nothing unless Open has succeeded. started_
 * and device_ are tracked apart, so that Close undoes just as much as Open got done, and a second
 * Close finds nothing to undo.
 */
#include "platform/audio/AudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

AudioOutput::~AudioOutput() { Close(); }

bool AudioOutput::Open(int rate) {
  Close();
  error_.clear();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error_ = SDL_GetError();
    return false;
  }
  started_ = true;
  SDL_AudioSpec want{}, have{};
  want.freq = rate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  // want names no callback, which is what lets SDL_QueueAudio feed this device. With the final 0
  // SDL converts from the requested format if the hardware differs.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    // Copied before Close runs, since its SDL calls may replace the message.
    error_ = SDL_GetError();
    Close();
    return false;
  }
  rate_ = have.freq;
  pcm_.reserve(static_cast<size_t>(rate_) / 2);
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void AudioOutput::Close() {
  if (device_) SDL_CloseAudioDevice(device_);
  if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device_ = 0;
  started_ = false;
}

std::string AudioOutput::driver() const {
  const char* name = started_ ? SDL_GetCurrentAudioDriver() : nullptr;
  return name ? name : "";
}

int AudioOutput::queuedFrames() const {
  return device_ ? static_cast<int>(SDL_GetQueuedAudioSize(device_) / (2 * sizeof(int16_t))) : 0;
}

void AudioOutput::Queue(const float* stereo, int frames) {
  if (!device_ || frames <= 0) return;
  pcm_.resize(static_cast<size_t>(frames) * 2);
  for (size_t i = 0; i < pcm_.size(); ++i)
    pcm_[i] = static_cast<int16_t>(std::lround(std::clamp(stereo[i], -1.0f, 1.0f) * 32767.0f));
  SDL_QueueAudio(device_, pcm_.data(), static_cast<uint32_t>(pcm_.size() * sizeof(int16_t)));
}

}  // namespace engine
