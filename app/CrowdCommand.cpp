// `sirens crowd`: runs a scene's population headless and prints, every simulated minute, its
// size, zombies, deaths, births, mean energy, the share of citizens in each Markov state, and the
// diversity of their kinds; it can write that timeline as CSV and as an SVG chart, write the
// scene's own population as a population file, and run a population from a given file.
#include "app/CrowdChart.h"
#include "app/CrowdTimeline.h"
#include "app/Session.h"
#include "app/Subcommands.h"
#include "crowd/minds/XMLLoader.h"
#include "crowd/minds/XMLSaver.h"
#include "crowd/population/FactoryWorld.h"
#include "crowd/population/PopulationManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Files.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>

namespace sirens::app {

namespace {
namespace fs = std::filesystem;

/// What `sirens crowd` was asked for.
struct CrowdOptions {
  std::string scene = "Sandbox";
  int citizens = -1;  // −1: the scene's (or its file's) number
  double seconds = 600;
  fs::path csv, svg, writePopulation, population;
};

// Seconds of game time per row, and of real time between two progress lines.
constexpr double kRowEvery = 60;
constexpr double kProgressEvery = 0.5;

// A progress line on a terminal, rewritten in place while a long run goes on.
class Progress {
 public:
  explicit Progress(double seconds) : seconds_(seconds), shown_(isatty(STDERR_FILENO) != 0) {}
  void Update(double at) {
    if (!shown_) return;
    const auto now = Clock::now();
    if (std::chrono::duration<double>(now - last_).count() < kProgressEvery) return;
    last_ = now;
    std::fprintf(stderr, "\rcrowd: %.1f of %.1f simulated minutes (%.0f %%)  ", at / 60, seconds_ / 60,
                 100 * at / seconds_);
  }
  ~Progress() {
    if (shown_) std::fprintf(stderr, "\r%60s\r", "");
  }

 private:
  using Clock = std::chrono::steady_clock;
  double seconds_;
  bool shown_;
  Clock::time_point last_ = Clock::now();
};

void PrintHeader() {
  std::printf("%7s %5s %7s %6s %6s %7s", "minute", "size", "zombies", "deaths", "births", "energy");
  for (int s = 0; s < CrowdRow::kStates; ++s) std::printf(" %5s", engine::Str("S", s).c_str());
  std::printf(" %7s %8s\n", "shannon", "evenness");
}

void PrintRow(const CrowdRow& r) {
  std::printf("%7.2f %5d %7d %6d %6d %7.2f", r.minute, r.size, r.zombies, r.deaths, r.births, r.meanEnergy);
  for (float s : r.states) std::printf(" %5.2f", s);
  std::printf(" %7.3f %8.3f\n", r.shannon, r.evenness);
  std::fflush(stdout);
}

int Fail(const std::string& message, int code = 2) {
  std::fprintf(stderr, "sirens: %s\n", message.c_str());
  return code;
}

bool Write(const fs::path& path, const std::string& text, const char* what) {
  std::string error;
  if (engine::Files::WriteAllText(path, text, &error)) return true;
  Fail(engine::Str("could not write the ", what, " ", path.string(), ": ", error), 1);
  return false;
}

// The population file at path, checked before the run so that a bad one stops the tool.
bool CheckPopulationFile(const fs::path& path) {
  const std::optional<std::string> text = engine::Files::ReadAllText(path);
  std::string fault = engine::Str("cannot read ", path.string());
  if (text && crowd::XMLLoader::Parse(*text, path.string(), fault)) return true;
  Fail("--population: " + fault);
  return false;
}

int RunCrowd(const CrowdOptions& run, const Options& options) {
  if (!BootForTool(options)) return 2;
  if (!engine::SceneManager::HasScene(run.scene)) return Fail("--scene: no scene named '" + run.scene + "'");
  if (!run.population.empty() && !CheckPopulationFile(run.population)) return 2;

  // Once the scene is woken its manager has put the scene's own population into the factory; the
  // boot reads the population file on the first frame. The scene's own population is the one
  // written, and the tool's choices go in before the boot reads.
  std::string sceneFile;
  const int listener = engine::SceneManager::sceneLoaded.AddListener([&](engine::Scene, engine::LoadSceneMode) {
    auto* boot = engine::Object::FindObjectOfType<crowd::FactoryWorld>();
    if (!boot) return;
    boot->populationFile = run.population;
    boot->citizens = run.citizens;
    if (run.writePopulation.empty()) return;
    crowd::XMLSaver saver;
    saver.loadDataFromCitizenFactoryData();
    if (run.citizens >= 0) saver.popDBFile.list.front().quantidade = run.citizens;
    sceneFile = saver.ToText();
  });
  engine::SceneManager::LoadScene(run.scene);
  engine::Engine& engine = engine::Engine::Instance();
  engine.Frame();
  engine::SceneManager::sceneLoaded.RemoveListener(listener);
  if (!engine::Object::FindObjectOfType<crowd::PopulationManager>()) {
    engine.Shutdown();
    return Fail("--scene: the scene '" + run.scene + "' has no population");
  }

  if (!run.writePopulation.empty() && !Write(run.writePopulation, sceneFile, "population file")) {
    engine.Shutdown();
    return 1;
  }

  CrowdTimeline timeline;
  {
    Progress progress(run.seconds);
    PrintHeader();
    double nextRow = kRowEvery;
    for (;;) {
      const double now = engine::Time::timeAsDouble();
      if (now >= nextRow || now >= run.seconds) {
        PrintRow(timeline.Add(std::min(nextRow, run.seconds) / 60));
        nextRow += kRowEvery;
        if (now >= run.seconds) break;
      }
      engine.Frame();
      timeline.Watch();
      progress.Update(now);
    }
  }
  engine.Shutdown();

  const std::string title =
      engine::Str("Sirens crowd: ", run.scene, ", seed ", options.seed, ", ", run.seconds / 60, " simulated minutes");
  if (!run.csv.empty() && !Write(run.csv, timeline.Csv(), "CSV timeline")) return 1;
  if (!run.svg.empty() && !Write(run.svg, CrowdChart(timeline.rows(), title), "SVG chart")) return 1;
  return 0;
}
}  // namespace

void AddCrowdCommand(CLI::App& cli, Options& options, std::function<int()>& action) {
  auto run = std::make_shared<CrowdOptions>();
  CLI::App* command = cli.add_subcommand(
      "crowd", "Run a scene's population headless and print, every simulated minute, its size, zombies, deaths, "
               "births, mean energy, share of citizens in each Markov state, diversity index and evenness");
  command->add_option("--scene", run->scene, "Scene whose population runs (default Sandbox)");
  command->add_option("--citizens", run->citizens, "Adult citizens to make, whatever the scene says [0, 100000]")
      ->check(CLI::Range(0, 100000));
  command->add_option("--seconds", run->seconds, "Seconds of game time to simulate (default 600)")
      ->check(CLI::Range(1e-3, 1e7));
  command->add_option("--seed", options.seed, "Seed of the random generator (default 1); the same seed gives the same timeline");
  command->add_option("--csv", run->csv, "Write the timeline to FILE as CSV")->type_name("FILE");
  command->add_option("--svg", run->svg, "Draw the timeline into FILE as an SVG chart")->type_name("FILE");
  command->add_option("--write-population", run->writePopulation,
                      "Write the scene's own population (its data table and city, with --citizens) to FILE as a population file")
      ->type_name("FILE");
  command->add_option("--population", run->population, "Run the population of FILE instead of the scene's file")
      ->type_name("FILE")
      ->check(CLI::ExistingFile);
  command->callback([&options, &action, run] { action = [&options, run] { return RunCrowd(*run, options); }; });
}

}  // namespace sirens::app
