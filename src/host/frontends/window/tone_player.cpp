#include "host/frontends/window/tone_player.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace etchwork::host {
namespace {

using Sample = std::int16_t;

constexpr int kSampleRate = 44100;
constexpr Uint16 kBufferSamples = 2048;
constexpr Sample kLoudness = 1500;
constexpr int kHighestAudible = 20000;  // Programs make rests with tones above this.

// A program that beeps in a loop must not go on sounding long after it.
constexpr int kLongestBacklogSeconds = 2;

// Without a sound card only a sound server can play, and the drivers that look for a card tell
// standard error of each that they do not find (eight lines on a machine without one). So where the
// kernel knows no card, SDL is asked for the drivers of the servers alone, which keep quiet.
bool HasSoundCard() {
  std::ifstream cards("/proc/asound/cards");
  std::string first_line;
  return std::getline(cards, first_line) && first_line.find("no soundcards") == std::string::npos;
}

std::string ServerDrivers() {
  std::string drivers;
  for (int index = 0; index < SDL_GetNumAudioDrivers(); ++index) {
    const std::string_view driver = SDL_GetAudioDriver(index);
    if (driver != "pulseaudio" && driver != "pipewire") continue;
    drivers.append(drivers.empty() ? "" : ",").append(driver);
  }
  return drivers;
}

SDL_AudioDeviceID OpenDevice() {
  if (!SDL_GetHint(SDL_HINT_AUDIODRIVER) && !HasSoundCard()) {
    const std::string drivers = ServerDrivers();
    if (drivers.empty()) return 0;
    SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers.c_str());
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  const SDL_AudioSpec format{
      .freq = kSampleRate, .format = AUDIO_S16SYS, .channels = 1, .samples = kBufferSamples};
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (device != 0) SDL_PauseAudioDevice(device, 0);
  return device;
}

std::vector<Sample> SquareWave(Sound sound) {
  const int milliseconds = std::clamp(sound.milliseconds, 0, kLongestBacklogSeconds * 1000);
  std::vector<Sample> samples(kSampleRate * milliseconds / 1000);
  if (sound.hertz <= 0 || sound.hertz > kHighestAudible) return samples;

  for (std::size_t index = 0; index < samples.size(); ++index) {
    const std::size_t half_waves = 2 * index * sound.hertz / kSampleRate;
    samples[index] = half_waves % 2 == 0 ? kLoudness : -kLoudness;
  }
  return samples;
}

}  // namespace

TonePlayer::~TonePlayer() {
  if (device_.value_or(0) != 0) SDL_CloseAudioDevice(*device_);
}

void TonePlayer::Play(Sound sound) {
  if (!device_) device_ = OpenDevice();
  if (*device_ == 0) return;
  if (SDL_GetQueuedAudioSize(*device_) > kLongestBacklogSeconds * kSampleRate * sizeof(Sample))
    return;

  const std::vector<Sample> samples = SquareWave(sound);
  if (!samples.empty()) SDL_QueueAudio(*device_, samples.data(), samples.size() * sizeof(Sample));
}

}  // namespace etchwork::host
