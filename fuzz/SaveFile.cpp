// The save file's reader (SaveData::FromJsonOverwrite) and the hash check run on its result: any
// text reads as a record or is refused with a reason, and a record read writes back to a text that
// reads as the same record.
// Links: sirens_progress
#include "fuzz/Require.h"
#include "progress/SaveData.h"
#include "progress/Tarro_SaveLoad.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

using sirens::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  SaveData record;
  std::string error;
  if (!record.FromJsonOverwrite(text, error)) {
    Require(!error.empty(), "a refused save file has a reason");
    return 0;
  }
  const std::string written = record.ToJson();
  SaveData again;
  Require(again.FromJsonOverwrite(written, error), "the writer's text reads back");
  Require(again.ToJson() == written, "a record read back writes the same text");

  // The load's hash check, on the record as the live one.
  SaveData::Instance = std::make_unique<SaveData>(record);
  Require(Tarro_SaveLoad::HashGenerator(Tarro_SaveLoad::SaveObjectJSON()).size() == 64, "the hash has 64 digits");
  SaveData::Instance.reset();
  return 0;
}
