/*
 * Backs the device, quality and screen getters with process-wide variables that the setters
 * overwrite, and reads the memory size from the OS.
 */
#include "platform/engine/SystemInfo.h"

#include "platform/engine/QualitySettings.h"
#include "platform/engine/Screen.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <thread>

namespace engine {

namespace {
int memoryOverride = -1;
int quality = 2;
int screenWidth = 1280;
int screenHeight = 720;

int ReadMemoryMegabytes() {
  std::ifstream in("/proc/meminfo");
  std::string key;
  long kilobytes = 0;
  // Each pass takes a name and its number, and ignore drops the unit: "MemTotal: 8192000 kB" gives
  // 8000. A missing file or a line without a number ends the loop and leaves the 4096 fallback.
  while (in >> key >> kilobytes) {
    if (key == "MemTotal:") return static_cast<int>(kilobytes / 1024);
    in.ignore(256, '\n');
  }
  return 4096;
}
}  // namespace

int Screen::sleepTimeout = -2;

int SystemInfo::systemMemorySize() {
  static const int fromOs = ReadMemoryMegabytes();
  return memoryOverride >= 0 ? memoryOverride : fromOs;
}
void SystemInfo::OverrideSystemMemorySize(int megabytes) { memoryOverride = megabytes; }
// hardware_concurrency may return 0 when the count is unknown.
int SystemInfo::processorCount() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

int QualitySettings::GetQualityLevel() { return quality; }
void QualitySettings::SetQualityLevel(int level) { quality = level; }

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }
void Screen::SetResolution(int width, int height) {
  screenWidth = width;
  screenHeight = height;
}

}  // namespace engine
