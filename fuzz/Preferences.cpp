// The preference store's reader (PlayerPrefs::Load, what prefs.json goes through): any text gives a
// store or is refused with a reason, and reads of what it holds return values, never wrapped ones.
// Links: sirens_engine
#include "fuzz/Require.h"
#include "platform/engine/PlayerPrefs.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using engine::PlayerPrefs;
using sirens::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (!PlayerPrefs::Load(text, "prefs.json", error)) {
    Require(!error.empty(), "a refused preferences file has a reason");
    Require(!PlayerPrefs::HasKey("gamecoins"), "a refused file leaves the store empty");
    return 0;
  }
  for (const char* key : {"gamecoins", "Mode", "PlayerControl", "name", ""}) {
    PlayerPrefs::GetInt(key, 7);
    PlayerPrefs::GetFloat(key, 0.5f);
    PlayerPrefs::GetString(key, "none");
  }
  PlayerPrefs::DeleteAll();
  return 0;
}
