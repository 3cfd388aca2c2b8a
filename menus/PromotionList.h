#pragma once
// Reads the text of a developer's promotion list: an XML document whose root element holds one
// element per game, each with <name>, <bundleid> and <appid>. A game without a name or a bundle
// identifier is left out with a warning; a text that is blank or not XML gives no games, with a
// warning naming the file. Icons are not loaded here: the reader needs only the text, so the fuzz
// target uses it alone.
#include "menus/Games.h"

#include <string_view>
#include <vector>

/// The promotion list's text reader.
class PromotionList {
 public:
  PromotionList() = delete;

  /// The games text lists, in order (their icons empty); warnings name file.
  static std::vector<Games> Parse(std::string_view text, std::string_view file);
};
