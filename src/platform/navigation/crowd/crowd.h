#pragma once

#include <span>
#include <vector>

#include "platform/navigation/crowd/avoidance.h"
#include "platform/navigation/search/route.h"

namespace varnokast {

class RoutePlanner;

/// Keeps walkers on valid routes and moves them.
class Crowd {
 public:
  Crowd(const GridGraph& graph, RoutePlanner& planner) : graph(graph), planner(planner), avoidance(graph) {}

  /// Plans routes, longest wait first, until the planner's effort reaches `effortLimit`, then moves everybody. An order
  /// that needs no search never waits.
  void Step(std::span<Walker* const> walkers, float seconds, uint64_t effortLimit);

 private:
  void FindFooting(Walker& walker) const;
  void CheckRoute(Walker& walker) const;
  void PlanRoutes(std::span<Walker* const> walkers, uint64_t effortLimit);
  void Plan(Walker& walker);

  const GridGraph& graph;
  RoutePlanner& planner;
  Avoidance avoidance;
  std::vector<Walker*> waiting;
  Route planned;
  uint32_t checkedRevision = 0;
  size_t steps = 0;
};

}  // namespace varnokast
