/*
 * Finds text assets by trying file names under two Resources folders, and builds registered
 * templates on demand. LoadText reads whatever file Locate picks. RegisterTemplate stores a
 * builder, which LoadTemplate runs inside a TemplateScope on first use, keeping the result in the
 * same map entry for later calls.
 */
#include "platform/engine/Resources.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"

#include <map>

namespace engine {

namespace fs = std::filesystem;

namespace {
struct TemplateEntry {
  Resources::TemplateBuilder builder;
  // Tests false again if the built object is destroyed, which makes LoadTemplate build a new one.
  Ref<GameObject> built;
};

std::map<std::string, TemplateEntry, std::less<>>& Templates() {
  static std::map<std::string, TemplateEntry, std::less<>> templates;
  return templates;
}

// A resource name is a relative path inside a Resources folder; nothing may climb out of it.
bool SafeName(std::string_view name) {
  if (name.empty() || name.front() == '/') return false;
  // Compares whole path parts, so "a/../b" is refused while "a..b" passes.
  for (const auto& part : fs::path(name))
    if (part == "..") return false;
  return true;
}
}  // namespace

TemplateScope::TemplateScope() { World::Instance().BeginTemplates(); }
TemplateScope::~TemplateScope() { World::Instance().EndTemplates(); }

std::optional<fs::path> Resources::Locate(std::string_view name) {
  if (!SafeName(name)) return std::nullopt;
  static const char* const kExtensions[] = {"", ".json", ".xml", ".txt", ".bytes"};
  // The folder outranks the extension: a .bytes file in the persistent folder is chosen before a
  // .json file in the content folder.
  for (const fs::path& root : {Application::persistentDataPath() / "Resources", Application::dataPath() / "Resources"})
    for (const char* ext : kExtensions) {
      fs::path candidate = root / (std::string(name) + ext);
      if (Files::Exists(candidate)) return candidate;
    }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
  auto path = Locate(name);
  if (!path) return std::nullopt;
  return Files::ReadAllText(*path);
}

void Resources::RegisterTemplate(std::string name, TemplateBuilder builder) {
  // Registering a name again replaces the builder and clears built, so the next load runs the new
  // builder.
  Templates()[std::move(name)] = TemplateEntry{std::move(builder), {}};
}

bool Resources::HasTemplate(std::string_view name) { return Templates().contains(name); }

GameObject* Resources::LoadTemplate(std::string_view name) {
  auto& templates = Templates();
  auto it = templates.find(name);
  if (it == templates.end()) {
    Debug::LogError("Resources: no template named " + std::string(name));
    return nullptr;
  }
  if (!it->second.built) {
    // The scope must be open while the builder runs, so that what it makes counts as a template. A
    // builder returning null leaves built empty and is run again on the next call.
    TemplateScope scope;
    it->second.built = it->second.builder();
  }
  return it->second.built.get();
}

}  // namespace engine
