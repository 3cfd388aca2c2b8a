/*
 * Builds a store link by copying the address as it stands and escaping the identifier byte by
 * byte.
 */
#include "menus/StoreLink.h"

#include <cctype>

std::string StoreLink::Page(std::string_view address, std::string_view bundleId) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string page(address);
  for (const char ch : bundleId) {
    // isalnum needs a non-negative value, and a plain char may be negative.
    const auto c = static_cast<unsigned char>(ch);
    if (std::isalnum(c) || c == '.' || c == '-' || c == '_' || c == '~') {
      page += ch;
    } else {
      page += '%';
      // A space, 0x20, becomes %20.
      page += kHex[c >> 4];
      page += kHex[c & 0xF];
    }
  }
  return page;
}
