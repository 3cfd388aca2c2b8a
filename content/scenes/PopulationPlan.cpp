#include "content/scenes/PopulationPlan.h"

#include "content/scenes/TableReader.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"

namespace content {

using nlohmann::json;

namespace {
constexpr const char* kFile = "data/population.json";
constexpr float kFarthest = 50;

// Calls read on each object of the list under key, with a reader naming the entry.
template <typename F>
void EachItem(const json& entry, const char* key, const std::string& owner, F&& read) {
  auto it = entry.find(key);
  if (it == entry.end()) return;
  if (!it->is_array()) {
    TableReader(kFile, owner).Fault(key, "must be a list");
    return;
  }
  for (size_t i = 0; i < it->size(); ++i) {
    const TableReader r(kFile, engine::Str(owner, ": ", key, " ", i));
    if ((*it)[i].is_object())
      read((*it)[i], r);
    else
      r.Fault("", "is not an object; skipped");
  }
}

PopulationPlan::WorkerPlan ReadWorker(const json& e, const TableReader& r) {
  using Type = crowd::Profession::ProfessionType;
  PopulationPlan::WorkerPlan w;
  r.KnownKeys(e, {"profession", "count", "actor", "base", "radiusAttraction", "freedomDelivery", "production",
                  "transaction"});
  r.Choice(e, "profession", w.profession, {{"One_State", Type::One_State}, {"Two_States", Type::Two_States}});
  r.Read(e, "count", w.count, 0, 100);
  r.Read(e, "actor", w.actor);
  r.Read(e, "base", w.base);
  r.Read(e, "radiusAttraction", w.radiusAttraction, 0, kFarthest);
  r.Read(e, "freedomDelivery", w.freedomDelivery, 0, kFarthest);
  r.Read(e, "production", w.production);
  r.Read(e, "transaction", w.transaction);
  return w;
}

PopulationPlan::MerchantPlan ReadMerchant(const json& e, const TableReader& r) {
  using R = crowd::Resources;
  PopulationPlan::MerchantPlan m;
  r.KnownKeys(e, {"actor", "stall", "idleAction", "resource"});
  r.Read(e, "actor", m.actor);
  r.Read(e, "stall", m.stall, 0, 1000);
  r.Read(e, "idleAction", m.idleAction, 1, 8);
  r.Choice(e, "resource", m.resource,
           {{"a", R::a}, {"b", R::b}, {"c", R::c}, {"d", R::d}, {"e", R::e}, {"f", R::f}, {"g", R::g}, {"h", R::h}});
  return m;
}
}  // namespace

PopulationPlan PopulationPlan::Load(std::string_view entry) {
  PopulationPlan plan;
  const auto table = TableReader::Open(kFile);
  const std::string name(entry);
  const auto it = table ? table->find(name) : json::const_iterator{};
  if (!table || it == table->end() || !it->is_object()) {
    engine::Debug::LogWarning(engine::Str(kFile, " has no population '", name, "'; the scene has no pedestrians"));
    return plan;
  }
  const json& e = *it;
  const TableReader r(kFile, name);
  r.KnownKeys(e, {"citizens", "adults", "children", "influenceRadius", "heightAnchors", "workers", "merchants"});
  r.Read(e, "citizens", plan.citizens, 0, 100000);
  r.Read(e, "adults", plan.adults);
  r.Read(e, "children", plan.children);
  r.Read(e, "influenceRadius", plan.influenceRadius, 0, 1000);
  r.Read(e, "heightAnchors", plan.heightAnchors, 0, 100);
  EachItem(e, "workers", name, [&](const json& w, const TableReader& wr) {
    WorkerPlan worker = ReadWorker(w, wr);
    if (worker.actor.empty() || worker.base.empty())
      wr.Fault(worker.actor.empty() ? "actor" : "base", "is missing; the workers are skipped");
    else
      plan.workers.push_back(std::move(worker));
  });
  EachItem(e, "merchants", name, [&](const json& m, const TableReader& mr) {
    MerchantPlan merchant = ReadMerchant(m, mr);
    if (merchant.actor.empty())
      mr.Fault("actor", "is missing; the merchant is skipped");
    else
      plan.merchants.push_back(std::move(merchant));
  });
  return plan;
}

}  // namespace content
