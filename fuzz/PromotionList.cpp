// The promotion list's reader (PromotionList::Parse, what CrossPromotion/Developers/<developer>.xml
// goes through): any text gives a list of games, possibly empty, and every game kept has the name
// and the store identifier the panel shows and links to.
// Links: sirens_promotion_list
#include "fuzz/Require.h"
#include "menus/PromotionList.h"
#include "platform/engine/Debug.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using sirens::fuzz::Require;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Debug::SetConsole(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const Games& game : PromotionList::Parse(text, "Developers/Test.xml"))
    Require(!game.Name.empty() && !game.BundleID.empty(), "every game kept has a name and a bundle identifier");
  return 0;
}
