/*
 * Prints one of two views of how citizens are made: the transitions of their Markov template, or a
 * genome drawn from the seed with the traits decoded from it. The template view works without
 * booting the engine, by capturing what the template's own dump logs. The genome view boots the
 * engine, puts the genes and the metabolism on a new object and initializes the genes first, since
 * the metabolism starts from them. Parsing only stores the chosen view in action, to be run later.
 */
#include "app/Session.h"
#include "app/Subcommands.h"
#include "crowd/minds/DNA.h"
#include "crowd/minds/MarkovTemplate.h"
#include "crowd/minds/Metabolism.h"
#include "crowd/minds/Psychology.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"

#include <cstdio>
#include <memory>
#include <string>

namespace sirens::app {

namespace {
void PrintLine(const std::string& line) { std::printf("%s\n", line.c_str()); }

// The citizen template's debug dump, as the game logs it.
int PrintTemplate() {
  // The temporary is gone before the dump, which is static, so init has to leave the template in
  // shared state for it.
  crowd::MarkovTemplate().init();
  // Capturing starts after init, so only what is logged from here on gets printed.
  engine::LogCapture dump;
  crowd::MarkovTemplate::showInternalMarkov();
  for (const auto& entry : dump.Entries()) PrintLine(entry.message);
  return 0;
}

// Writes count genes, starting at index from, one character a gene: genes 1, 0, 1 give "101". The
// range must lie within the genome, as it is not tested here, and only genes 0 to 9 come out as
// digits.
std::string Genes(const crowd::DNA::Genes& genes, int from, int count) {
  std::string out;
  for (int i = from; i < from + count; ++i) out += static_cast<char>('0' + genes[static_cast<size_t>(i)]);
  return out;
}

// A freshly drawn genome with its decoded traits and the metabolism it starts with.
int PrintGenome(const Options& options) {
  if (!BootForTool(options)) return 2;
  auto* body = engine::GameObject::Create("Citizen");
  auto* dna = body->AddComponent<crowd::DNA>();
  auto* metabolism = body->AddComponent<crowd::Metabolism>();
  dna->initializeGType(nullptr);
  // The genome is dereferenced here, so initializeGType has to have run before.
  metabolism->initialize(*dna->dna);
  const crowd::DNA::Genes& g = *dna->dna;
  const engine::Vector3 personality = dna->getPersonality();
  const auto& c = metabolism->chemicals;

  PrintLine(engine::Str("seed ", options.seed));
  PrintLine("genes (0 first) " + Genes(g, 0, crowd::DNA::DNA_LENGHT));
  PrintLine(engine::Str("  0-1   ", Genes(g, 0, 2), "      agingFactor ", dna->agingFactor));
  PrintLine(engine::Str("  2-3   ", Genes(g, 2, 2), "      introspectionFactor ", dna->introspectionFactor));
  PrintLine(engine::Str("  4-6   ", Genes(g, 4, 3), "     carried"));
  PrintLine(engine::Str("  7-9   ", Genes(g, 7, 3), "     carried"));
  PrintLine(engine::Str("  10-12 ", Genes(g, 10, 3), "     chemicals contained (0, 1, 2)"));
  PrintLine(engine::Str("  13-14 ", Genes(g, 13, 2), "      connectedness ", dna->getConnectedness()));
  // The kind spans two rows: it takes genes 13 and 14, shown above for connectedness, and gene 15
  // from this row. It is therefore printed again with its own range.
  PrintLine(engine::Str("  15-17 ", Genes(g, 15, 3), "     kind (genes 13-15) ", Genes(g, 13, 3)));
  PrintLine(engine::Str("  18    ", Genes(g, 18, 1), "       carried"));
  PrintLine(engine::Str("  19-21 ", Genes(g, 19, 3), "     sleep cycle ", dna->getSleepCycle()));
  PrintLine(engine::Str("  22-27 ", Genes(g, 22, 6), "  P ", dna->getP()));
  PrintLine(engine::Str("  28-33 ", Genes(g, 28, 6), "  A ", dna->getA()));
  PrintLine(engine::Str("  34-39 ", Genes(g, 34, 6), "  D ", dna->getD()));
  PrintLine(engine::Str("  40-41 ", Genes(g, 40, 2), "      energy tolerance ", dna->getEnergyTolerance()));
  PrintLine(engine::Str("personality (", personality.x, ", ", personality.y, ", ", personality.z, ")"));
  PrintLine("metabolism");
  PrintLine(engine::Str("  chemicals ", c[0], " ", c[1], " ", c[2]));
  PrintLine(engine::Str("  day_night_cycle_duration ", metabolism->day_night_cycle_duration));
  PrintLine(engine::Str("  gajoFomeEnergyThereshold ", metabolism->gajoFomeEnergyThereshold));
  PrintLine(engine::Str("  connectednessLevelForSuccessThreshold ", metabolism->connectednessLevelForSuccessThreshold));
  // The comparison is strict: energy equal to the threshold is not marked hungry. Connectedness
  // below follows the same rule.
  PrintLine(engine::Str("  energy ", metabolism->energy, (metabolism->energy < metabolism->gajoFomeEnergyThereshold ? " (hungry)" : "")));
  PrintLine(engine::Str("  connectedness ", metabolism->connectedness,
                        (metabolism->connectedness < metabolism->connectednessLevelForSuccessThreshold ? " (in heat)" : "")));
  return 0;
}
}  // namespace

void AddMindsCommand(CLI::App& cli, Options& options, std::function<int()>& action) {
  CLI::App* minds = cli.add_subcommand("minds", "Show the citizens' Markov template or a freshly drawn genome");
  auto* what = minds->add_option_group("what", "What to show");
  auto* templateFlag = minds->add_flag("--template")->description("Print the citizen template's transitions (its debug dump)");
  auto* genomeFlag = minds->add_flag("--genome")->description("Draw a genome and print it with its traits and starting metabolism");
  what->add_option(templateFlag);
  what->add_option(genomeFlag);
  // Exactly one of the two flags is required, so the parser refuses none or both before the
  // callback runs.
  what->require_option(1);
  minds->add_option("--seed", options.seed, "Seed of the random generator (default 1)");
  minds->callback([&options, &action, templateFlag, genomeFlag] {
    // The options are held by reference so that the action sees the parsed seed; they must still
    // exist when it runs.
    if (templateFlag->count() > 0) action = PrintTemplate;
    else if (genomeFlag->count() > 0) action = [&options] { return PrintGenome(options); };
  });
}

}  // namespace sirens::app
