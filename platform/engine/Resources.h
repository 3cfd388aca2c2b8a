#pragma once
// Resources by name: text assets (files under a Resources folder, found without their
// extension) and object templates registered by the content.
#include "platform/engine/GameObject.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Named game resources.
class Resources {
 public:
  using TemplateBuilder = std::function<GameObject*()>;

  /// Text of the resource name ("Mirelund/population"), looked up in the data folder's Resources
  /// (files the game wrote) and then in the content's Resources; nothing when absent.
  static std::optional<std::string> LoadText(std::string_view name);
  /// The file a resource name resolves to, or nothing.
  static std::optional<std::filesystem::path> Locate(std::string_view name);
  /// Registers a template built on first use.
  static void RegisterTemplate(std::string name, TemplateBuilder builder);
  /// The template named name (built once, kept outside scenes), or null with an error logged.
  static GameObject* LoadTemplate(std::string_view name);
  /// True when a template of that name is registered.
  static bool HasTemplate(std::string_view name);
};

/// While alive, objects made are templates: outside every scene and never woken.
class TemplateScope {
 public:
  TemplateScope();
  ~TemplateScope();
  TemplateScope(const TemplateScope&) = delete;
  TemplateScope& operator=(const TemplateScope&) = delete;
};

}  // namespace engine
