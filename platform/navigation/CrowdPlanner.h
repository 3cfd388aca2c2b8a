#pragma once
// Path planning for the crowd's agents, the way DetourCrowd plans but shared among worker threads
// and with more of it done per step. Each step:
//  1. every agent checks that it and its target still lie on the mesh and that its corridor holds,
//     and asks for a new plan when not (or when a partial path nears its end);
//  2. an agent with a new request gets a quick search of a few iterations: short trips get their
//     whole path at once, long ones a first stretch to walk along while they wait;
//  3. agents still waiting join one queue, oldest first;
//  4. the oldest requests, up to a fixed number per step, get a full search from where the agent
//     stands;
//  5. a few agents in turn have the start of their corridor searched again (topology optimisation).
// Steps 1, 2, 4 and 5 run in parallel, an agent per task; the queue is filled in slot order and its
// length per step is fixed, so when an agent gets its path does not depend on the thread count.
#include "platform/navigation/CrowdAgents.h"
#include "platform/engine/WorkerPool.h"
#include "platform/navigation/CrowdWorker.h"

#include <deque>
#include <vector>

namespace engine {

/// The crowd's path planner: requests, the queue of full searches and corridor upkeep.
class CrowdPlanner {
 public:
  /// Full searches per step.
  static constexpr int kPathsPerStep = 64;
  /// Agents whose corridor start is searched again per step.
  static constexpr int kTopologyPerStep = 16;

  /// Plans with the crowd's filters (indexed by an agent's queryFilterType) and puts agents that
  /// lost the mesh back within placementExtents (half sizes, x y z); both outlive the planner.
  CrowdPlanner(const dtQueryFilter* filters, const float* placementExtents);

  /// Plans for the active agents (listed in the order the threads take them), dt seconds after the
  /// last step. Calls checked(agent, slot) for each agent on the thread that checked it, right after
  /// its check (the last change planning makes to its position, velocities and state).
  template <typename Checked>
  void Step(CrowdAgents& agents, const std::vector<int>& order, std::vector<CrowdWorker>& workers, float dt,
            const Checked& checked) {
    WorkerPool::Instance().For(static_cast<int>(order.size()), kCheckGrain, [&](int begin, int end, int worker) {
      for (int i = begin; i < end; ++i) {
        const int slot = order[static_cast<size_t>(i)];
        Prepare(agents[slot], workers[static_cast<size_t>(worker)], dt);
        checked(agents[slot], slot);
      }
    });
    Search(agents, workers);
  }
  /// Forgets the queue (all agents gone).
  void Clear();
  /// Bytes held.
  size_t bytes() const;

 private:
  // Agents per task of the check pass (cheap per agent); searches go one per task.
  static constexpr int kCheckGrain = 128;

  // Steps 3 to 5.
  void Search(CrowdAgents& agents, std::vector<CrowdWorker>& workers);
  void Prepare(dtCrowdAgent& a, CrowdWorker& w, float dt) const;
  bool CheckPath(dtCrowdAgent& a, CrowdWorker& w, float dt) const;
  void QuickSearch(dtCrowdAgent& a, CrowdWorker& w) const;
  void FullSearch(dtCrowdAgent& a, CrowdWorker& w) const;
  void Enqueue(CrowdAgents& agents);
  void TakeDue(CrowdAgents& agents);
  void TakeTopologyTurns(CrowdAgents& agents);
  const dtQueryFilter& FilterOf(const dtCrowdAgent& a) const { return filters_[a.params.queryFilterType]; }

  const dtQueryFilter* filters_;
  const float* placementExtents_;
  std::deque<int> queue_;              // slots waiting for a full search, oldest first
  std::vector<unsigned char> queued_;  // per slot: in queue_ (an agent asking again keeps its place)
  std::vector<int> due_;               // this step's full searches (reused)
  std::vector<int> topology_;          // this step's topology turns (reused)
  int topologyCursor_ = 0;             // slot where the next turn search starts
};

}  // namespace engine
