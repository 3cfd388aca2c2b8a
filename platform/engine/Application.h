#pragma once
// Application services: where data lives, what kind of session runs, quitting and opening
// web addresses.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Kind of platform the game runs on.
enum class RuntimePlatform { LinuxPlayer, Headless };

/// Whether the internet can be reached, as the platform reports it.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// Process-wide application state.
class Application {
 public:
  /// Folder of the player's saved files (save file, preferences, written resources).
  static const std::filesystem::path& persistentDataPath();
  /// Folder of the shipped game content (scene data tables and Resources).
  static const std::filesystem::path& dataPath();
  /// Sets both folders, made absolute; the data folder is created when missing.
  static void SetPaths(const std::filesystem::path& persistentData, const std::filesystem::path& content);
  /// The data folder: the given override (a command-line flag, the user's latest word), else
  /// $SIRENS_DATA_DIR, else $XDG_DATA_HOME/sirens (~/.local/share/sirens).
  static std::filesystem::path DefaultDataPath(const std::filesystem::path& override = {});

  /// Desktop player or headless session.
  static RuntimePlatform platform();
  /// True in a headless session.
  static bool isHeadless();
  /// Chooses the platform kind.
  static void SetHeadless(bool headless);

  /// Asks the frame loop to stop after the current frame.
  static void Quit();
  /// True once Quit was called.
  static bool isQuitRequested();
  /// Clears a quit request (a new session in the same process).
  static void ResetQuit();

  /// Opens an http or https address in the user's browser (logged in a headless session);
  /// other schemes are refused with a warning. True when the address was accepted.
  static bool OpenURL(std::string_view url);
  /// The internet reachability the game sees; a setting, since nothing here probes the network.
  static NetworkReachability internetReachability();
  /// Sets the reachability the game sees.
  static void SetInternetReachability(NetworkReachability value);
  /// Whether the game keeps running while its window is in the background.
  static bool runInBackground;
  /// The game's version text.
  static std::string version();
};

}  // namespace engine
