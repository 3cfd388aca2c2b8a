/*
 * Turns the citizens in CitizenFactory::listaGajos into timeline rows. Watch compares each list
 * slot with its state at the previous call and counts the changes; Add takes those counts,
 * measures the rest from the list as it stands and stores a row. Watch has to run every frame,
 * because a citizen that dies and is reborn between two calls goes uncounted.
 */
#include "app/CrowdTimeline.h"

#include "crowd/minds/BehaviorAI.h"
#include "crowd/minds/Log.h"
#include "crowd/minds/Metabolism.h"
#include "crowd/population/CitizenFactory.h"
#include "crowd/population/GajoCitizen.h"
#include "platform/engine/Text.h"

namespace sirens::app {

using crowd::GajoState;

namespace {
constexpr int kEmpty = -1;
constexpr int kAlive = static_cast<int>(GajoState::VIVO), kZombie = static_cast<int>(GajoState::ZOMBIE);
}  // namespace

void CrowdTimeline::Watch() {
  const auto& citizens = crowd::CitizenFactory::listaGajos;
  // New slots start as empty, so a citizen seen for the first time counts as neither a death nor a
  // birth.
  if (last_.size() < citizens.size()) last_.resize(citizens.size(), kEmpty);
  for (size_t i = 0; i < citizens.size(); ++i) {
    const crowd::GajoCitizen* g = citizens[i].get();
    const int now = g ? static_cast<int>(g->iEstado) : kEmpty;
    if (last_[i] == kAlive && now == kZombie) ++deaths_;
    if (last_[i] == kZombie && now == kAlive) ++births_;
    last_[i] = now;
  }
}

// The returned reference points into rows_, and a later Add may move the rows, so copy the row to
// keep it.
const CrowdRow& CrowdTimeline::Add(double minute) {
  CrowdRow row;
  row.minute = minute;
  row.deaths = deaths_;
  row.births = births_;
  deaths_ = births_ = 0;
  int living = 0;
  double energy = 0;
  for (const engine::Ref<crowd::GajoCitizen>& ref : crowd::CitizenFactory::listaGajos) {
    const crowd::GajoCitizen* g = ref.get();
    if (!g) continue;
    ++row.size;
    if (g->iEstado == GajoState::ZOMBIE) ++row.zombies;
    if (g->iEstado != GajoState::VIVO) continue;
    ++living;
    if (g->metabolism) energy += g->metabolism->energy;
    const crowd::BehaviorAI* mind = g->behavior.get();
    // A living citizen without a mind or chain, or with a state outside 0 to 12, still counts in
    // living, so a row's shares may add up to less than 1.
    const int state = mind && mind->myMarkov ? mind->myMarkov->currentState : -1;
    if (state >= 0 && state < CrowdRow::kStates) row.states[static_cast<size_t>(state)] += 1;
  }
  // With nobody living, the mean and the shares keep their zeros instead of being divided by zero.
  // Three of four living citizens in S3 give it 0.75.
  if (living > 0) {
    row.meanEnergy = static_cast<float>(energy / living);
    for (float& s : row.states) s /= static_cast<float>(living);
  }
  const crowd::Log::Indices diversity = crowd::Log::Measure();
  row.shannon = diversity.shannon;
  row.evenness = diversity.evenness;
  rows_.push_back(row);
  return rows_.back();
}

std::string CrowdTimeline::Csv() const {
  std::string out = "minute,size,zombies,deaths,births,mean_energy";
  for (int s = 0; s < CrowdRow::kStates; ++s) out += engine::Str(",S", s);
  out += ",shannon,evenness\n";
  for (const CrowdRow& r : rows_) {
    out += engine::Str(r.minute, ",", r.size, ",", r.zombies, ",", r.deaths, ",", r.births, ",", r.meanEnergy);
    for (float s : r.states) out += engine::Str(",", s);
    out += engine::Str(",", r.shannon, ",", r.evenness, "\n");
  }
  return out;
}

}  // namespace sirens::app
