#pragma once
// A picture by name, as images show it: the resource it came from and the file behind it.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A named picture.
class Sprite {
 public:
  /// The resource name ("CrossPromotion/Icons/Dev/com.example.game").
  std::string name;
  /// The image file, empty for a picture made in code.
  std::filesystem::path file;

  /// The picture resource name (a .png under a Resources folder); null, with a warning, when absent.
  static std::shared_ptr<const Sprite> Load(std::string_view name);
  /// A picture made in code, with no file.
  static std::shared_ptr<const Sprite> Create(std::string name);
};

}  // namespace engine
