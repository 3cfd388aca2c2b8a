/*
 * Turns one scene's entry of the population table into a PopulationPlan. Load finds the entry,
 * reads its plain fields and template lists, then passes each worker and merchant object through
 * ReadWorker or ReadMerchant. One TableReader is shared by reference throughout, and it gets the
 * entry's name before any field is read. The finished lists hold only workers with both an actor
 * and a base, and merchants with an actor; whether those names exist elsewhere is not checked
 * here.
 */
#include "content/scenes/PopulationPlan.h"

#include "platform/engine/Debug.h"
#include "platform/engine/TableReader.h"
#include "platform/engine/Text.h"

namespace content {

using engine::TableReader;
using nlohmann::json;

namespace {
constexpr const char* kFile = "data/population.json";
// Upper limit in metres for both worker radii; the header's documented [0, 50] ranges repeat it,
// so change them together.
constexpr float kFarthest = 50;

PopulationPlan::WorkerPlan ReadWorker(TableReader& r, const json& e, const std::string& at) {
  using Type = crowd::Profession::ProfessionType;
  PopulationPlan::WorkerPlan w;
  r.KnownKeys(
      e, at,
      {"profession", "count", "actor", "base", "radiusAttraction", "freedomDelivery", "production", "transaction"});
  r.Choice(e, at, "profession", w.profession, {{"One_State", Type::One_State}, {"Two_States", Type::Two_States}});
  r.Int(e, at, "count", w.count, 0, 100, false);
  r.Text(e, at, "actor", w.actor, false);
  r.Text(e, at, "base", w.base, false);
  r.Number(e, at, "radiusAttraction", w.radiusAttraction, 0, kFarthest, false);
  r.Number(e, at, "freedomDelivery", w.freedomDelivery, 0, kFarthest, false);
  r.Text(e, at, "production", w.production, false);
  r.Text(e, at, "transaction", w.transaction, false);
  return w;
}

PopulationPlan::MerchantPlan ReadMerchant(TableReader& r, const json& e, const std::string& at) {
  using R = crowd::Resources;
  PopulationPlan::MerchantPlan m;
  r.KnownKeys(e, at, {"actor", "stall", "idleAction", "resource"});
  r.Text(e, at, "actor", m.actor, false);
  // The range only bounds the number: how many stalls the city has is not known here.
  r.Int(e, at, "stall", m.stall, 0, 1000, false);
  r.Int(e, at, "idleAction", m.idleAction, 1, 8, false);
  r.Choice(e, at, "resource", m.resource,
           {{"a", R::a}, {"b", R::b}, {"c", R::c}, {"d", R::d}, {"e", R::e}, {"f", R::f}, {"g", R::g}, {"h", R::h}});
  return m;
}
}  // namespace

PopulationPlan PopulationPlan::Load(std::string_view entry) {
  PopulationPlan plan;
  TableReader r(kFile, engine::TablePolicy::Warn);
  const auto table = r.Open();
  const std::string name(entry);
  // Without a table the iterator is only a placeholder, so the test below must check the table
  // before it compares the iterator.
  const auto it = table ? table->find(name) : json::const_iterator{};
  if (!table || it == table->end() || !it->is_object()) {
    engine::Debug::LogWarning(engine::Str(kFile, " has no population '", name, "'; the scene has no pedestrians"));
    return plan;
  }
  const json& e = *it;
  r.SetEntry(name);
  r.KnownKeys(e, "", {"citizens", "adults", "children", "influenceRadius", "heightAnchors", "workers", "merchants"});
  r.Int(e, "", "citizens", plan.citizens, 0, 100000, false);
  r.Texts(e, "", "adults", plan.adults, false);
  r.Texts(e, "", "children", plan.children, false);
  r.Int(e, "", "influenceRadius", plan.influenceRadius, 0, 1000, false);
  r.Int(e, "", "heightAnchors", plan.heightAnchors, 0, 100, false);
  r.EachObject(e, "", "workers", [&](const json& w, const std::string& at) {
    WorkerPlan worker = ReadWorker(r, w, at);
    // Both names are needed to place workers. If both are missing, only "actor" is reported; a
    // count of 0 does not drop the definition.
    if (worker.actor.empty() || worker.base.empty())
      r.Fail(TableReader::Join(at, worker.actor.empty() ? "actor" : "base"), "is missing; the workers are skipped");
    else
      plan.workers.push_back(std::move(worker));
  });
  r.EachObject(e, "", "merchants", [&](const json& m, const std::string& at) {
    MerchantPlan merchant = ReadMerchant(r, m, at);
    if (merchant.actor.empty())
      r.Fail(TableReader::Join(at, "actor"), "is missing; the merchant is skipped");
    else
      plan.merchants.push_back(std::move(merchant));
  });
  return plan;
}

}  // namespace content
