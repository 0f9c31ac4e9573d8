#include "platform/navigation/navigation.h"

#include "platform/base/prefetch.h"
#include "platform/navigation/crowd/crowd.h"
#include "platform/navigation/path_follower.h"
#include "platform/navigation/search/route_planner.h"

namespace varnokast {
namespace {

// A frame's search budgets, in the planner's effort and not in time, so that a seeded run repeats.
constexpr uint64_t kRequestEffort = 1500;
constexpr uint64_t kFollowerEffort = 2000;

}  // namespace

struct Navigation::Ground {
  explicit Ground(Vec2i size) : graph(size.x, size.y) {}

  GridGraph graph;
  RoutePlanner planner{graph};
  Crowd crowd{graph, planner};
};

Navigation::Navigation() = default;
Navigation::~Navigation() = default;

void Navigation::OnCreate() {
  ground = std::make_unique<Ground>(size);
  announcedRevision = Graph().Revision();
  Instance = this;
  Runtime::Current().On(Phase::Navigation, {this, &Navigation::Step});
}

GridGraph& Navigation::Graph() const { return ground->graph; }

uint8_t Navigation::TagNamed(std::string_view name) const {
  const auto tag = std::ranges::find(tags, name);
  if (tag == tags.end()) throw std::invalid_argument(fmt::format("no node tag is named '{}'", name));
  return static_cast<uint8_t>(tag - tags.begin());
}

void Navigation::QueueWork(Listener<GridGraph&> work) { pendingWork.push_back(std::move(work)); }

void Navigation::FlushWork() {
  while (!pendingWork.empty()) {
    const Listener<GridGraph&> work = std::move(pendingWork.front());
    pendingWork.pop_front();
    Guarded("graph work", this, [&] { work(Graph()); });
  }
  if (std::exchange(announcedRevision, Graph().Revision()) != Graph().Revision()) {
    Guarded("the graphs-updated notice", this, [&] { onGraphsUpdated.Raise(); });
  }
}

PathRequest Navigation::RequestPathToNearest(Vec3 from, std::span<const Vec3> targets) {
  const auto path = std::make_shared<Path>();
  path->start = XZ(from);
  for (const Vec3& target : targets) path->targets.push_back(XZ(target));
  requests.push_back(path);
  return path;
}

void Navigation::Step() {
  FlushWork();
  ServeRequests();
  MoveFollowers();
}

void Navigation::ServeRequests() {
  RoutePlanner& planner = ground->planner;
  for (const uint64_t limit = planner.Effort() + kRequestEffort; !requests.empty() && planner.Effort() < limit;) {
    if (const std::shared_ptr<Path> path = requests.front().lock())
      planner.Plan(path->start, path->targets, path->route);
    requests.pop_front();
  }
}

void Navigation::MoveFollowers() {
  const std::vector<PathFollower*>& followers = *PathFollower::enabledFollowers;
  const size_t count = followers.size();
  walkers.clear();
  for (size_t index = 0; index < count; ++index) {
    // Each follower and its object lie apart on the heap: fetch them a few ahead, the followers first.
    if (index + 8 < count) PrefetchWhole(*followers[index + 8]);
    if (index + 4 < count) followers[index + 4]->GetObject().PrefetchPosition();
    walkers.push_back(&followers[index]->BeginStep());
  }
  ground->crowd.Step(walkers, Time::Delta(), ground->planner.Effort() + kFollowerEffort);
  for (size_t index = 0; index < count; ++index) {
    // A move reads most of the object's pose and tells those that hear of it, which lie elsewhere again: fetch the
    // objects, then their lists of hearers and then the hearers, each a few ahead of the last.
    if (index + 12 < count && followers[index + 12]->Moved()) followers[index + 12]->GetObject().PrefetchMove();
    if (index + 8 < count && followers[index + 8]->Moved()) followers[index + 8]->GetObject().PrefetchHearers();
    if (index + 4 < count && followers[index + 4]->Moved()) followers[index + 4]->GetObject().PrefetchHeard();
    followers[index]->EndStep();
  }
}

}  // namespace varnokast
