#include "platform/navigation/crowd/avoidance.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/base/prefetch.h"
#include "platform/navigation/crowd/walker.h"
#include "platform/navigation/graph/grid_graph.h"

namespace varnokast {
namespace {

constexpr float kLookAhead = 1.0f;  ///< metres between two bodies' edges
constexpr float kContactRange = 0.3f;  ///< a gap that may close within one step
constexpr float kTouch = 0.08f;
constexpr float kRestingOverlap = 0.02f;  ///< tolerated, so that a packed crowd comes to a full stop
constexpr float kPatience = 0.25f;  ///< seconds of stalling before a walker tries something else
constexpr int kSeparationPasses = 3;

Vec2 RightOf(Vec2 direction) { return {direction.y, -direction.x}; }

/// A row, then a place along it, as one number that orders as the two would, one after the other.
uint64_t KeyOf(int row, float x) {
  // A row's sign bit is flipped so that the rows order as unsigned numbers. A float orders by its bits once the
  // negative ones are turned round; -0 becomes +0 first, since the two are equal.
  const uint32_t rowBits = static_cast<uint32_t>(row) ^ 0x80000000u;
  const auto xBits = std::bit_cast<uint32_t>(x + 0.0f);
  const uint32_t ordered = (xBits & 0x80000000u) ? ~xBits : xBits | 0x80000000u;
  return static_cast<uint64_t>(rowBits) << 32 | ordered;
}

int RowOf(uint64_t key) { return static_cast<int>(static_cast<uint32_t>(key >> 32) ^ 0x80000000u); }

}  // namespace

void Avoidance::Step(std::span<Walker* const> walkers, float seconds) {
  Gather(walkers);
  MeetNeighbours();
  for (size_t place = 0; place < bodies.size(); ++place) {
    if (bodies[place].walking) Advance(bodies[place], *walkers[order[place].walker], seconds);
  }
  for (int pass = 0; pass < kSeparationPasses; ++pass) {
    for (Contact& contact : contacts) Separate(contact, seconds);
  }
  for (size_t place = 0; place < bodies.size(); ++place) Finish(bodies[place], *walkers[order[place].walker], seconds);
}

void Avoidance::Gather(std::span<Walker* const> walkers) {
  reach = kLookAhead;
  for (const Walker* walker : walkers) reach = std::max(reach, kLookAhead + 2 * walker->radius);

  order.clear();
  for (const Walker* walker : walkers) {
    const Vec2 position = walker->position;
    order.push_back({KeyOf(static_cast<int>(position.y / reach), position.x), static_cast<uint32_t>(order.size())});
  }
  std::ranges::sort(order, std::less(), &Place::key);

  bodies.clear();
  keys.clear();
  outlines.clear();
  for (size_t next = 0; next < order.size(); ++next) {
    // The order has the walkers out of their turn in memory.
    if (next + 4 < order.size()) PrefetchWhole(*walkers[order[next + 4].walker]);
    const Place& place = order[next];
    Walker* walker = walkers[place.walker];
    Body& body = bodies.emplace_back(Body{walker->position, walker->radius});
    body.velocity = walker->velocity;
    body.maxSpeed = walker->maxSpeed;
    body.stalled = walker->stalledTime > kPatience;
    body.squeezing = walker->squeezeTime > 0;
    body.team = walker->team;
    body.canMove = walker->canMove;
    body.hasRoute = !walker->route.points.empty();
    if (body.hasRoute) body.spot = walker->spot;
    body.onLastLeg = walker->IsOnLastLeg();
    body.arrived = walker->arrived;
    body.walking = walker->walking && walker->canMove;
    keys.push_back(place.key);
    outlines.push_back({body.position, body.radius, body.walking});
    if (!body.walking) continue;
    const Vec2 toCorner = walker->NextCorner() - body.position;
    body.cornerDistance = Length(toCorner);
    if (body.cornerDistance > 0) body.heading = toCorner / body.cornerDistance;
  }
}

// Sweeps along each row of bodies and, in step with it, along the next row.
void Avoidance::MeetNeighbours() {
  contacts.clear();
  const auto count = static_cast<uint32_t>(bodies.size());
  uint32_t nextRow = 0;
  // Meeting changes neither the keys nor the outlines.
  const uint64_t* const key = keys.data();
  const Outline* const outline = outlines.data();
  for (uint32_t body = 0; body < count; ++body) {
    const Outline near = outline[body];
    const int row = RowOf(key[body]);
    const float left = near.position.x - reach;
    const float right = near.position.x + reach;
    // From where each sweep starts, no place lies in an earlier row, so one comparison finds the end of its stretch.
    const auto meetAll = [&](uint32_t other, int sweptRow) {
      for (const uint64_t end = KeyOf(sweptRow, right); other < count && key[other] <= end; ++other) {
        const Outline& far = outline[other];
        const float range = near.radius + far.radius + (near.walking || far.walking ? kLookAhead : kContactRange);
        const float squaredDistance = LengthSquared(far.position - near.position);
        if (squaredDistance <= range * range) Meet(body, other, squaredDistance);
      }
    };
    for (const uint64_t start = KeyOf(row + 1, left); nextRow < count && key[nextRow] < start;) ++nextRow;
    meetAll(body + 1, row);
    meetAll(nextRow, row + 1);
  }
}

void Avoidance::Meet(uint32_t firstPlace, uint32_t secondPlace, float squaredDistance) {
  Body& first = bodies[firstPlace];
  Body& second = bodies[secondPlace];
  const float radii = first.radius + second.radius;
  const float distance = std::sqrt(squaredDistance);
  if (distance < radii + kContactRange) contacts.push_back({firstPlace, secondPlace, Overlapping(first, second)});
  if (first.walking) Anticipate(first, second, distance);
  if (second.walking) Anticipate(second, first, distance);
}

void Avoidance::Anticipate(Body& body, const Body& other, float distance) {
  const Vec2 offset = other.position - body.position;
  const float radii = body.radius + other.radius;
  const float ahead = Dot(offset, body.heading);
  if (ahead <= 0) return;

  const bool touching = distance < radii + kTouch;
  body.touched |= touching;
  const float aside = Dot(offset, RightOf(body.heading));
  const float clearance = radii + kTouch;
  // Whoever lies beyond the end of its route or to the side of its way does not bend its course.
  const bool aloof = (ahead > body.cornerDistance && body.onLastLeg) || std::abs(aside) >= clearance;
  if (aloof && !touching) return;

  const bool firm = StandsFirm(other, body);
  const bool rival = firm && WantsSameSpot(body, other);
  body.spotTaken |= touching && rival;
  if (aloof) return;
  body.blocked |= firm && !rival && distance < radii + kContactRange;

  const float closing = other.walking ? 1 - Dot(other.velocity, body.heading) / body.maxSpeed : 1;
  if (!(closing > 0)) return;
  const float nearness = 1 - std::max(distance - radii, 0.0f) / kLookAhead;
  const float urgency = std::min(closing, 1.5f) * nearness * std::sqrt(1 - std::abs(aside) / clearance);
  // Dead ahead, everybody keeps right. Two that have stalled face to face may both be steering into the same wall, so
  // they take "dead ahead" more broadly.
  const bool standoff = body.stalled && Dot(body.heading, other.heading) < 0;
  body.swerve += (aside > (standoff ? 0.2f : 0.02f) ? -urgency : urgency) * (firm && !rival ? 1.5f : 0.8f);
}

Vec2 Avoidance::Course(const Body& body, Walker& walker, float seconds) {
  constexpr float kMaxSwerve = 1.5f;
  constexpr float kDetourSwerve = 6.0f;
  constexpr float kDeadEndTime = 0.6f;
  float swerve = std::clamp(body.swerve, -kMaxSwerve, kMaxSwerve);

  // In a hollow between two bodies their pulls cancel out: pick a side and keep to it until it proves a dead end.
  if (body.blocked && walker.stalledTime > kPatience) {
    if (walker.detourSide == 0) walker.detourSide = swerve < 0 ? -1 : 1;
    const bool stuck = Length(walker.velocity) < 0.2f * walker.maxSpeed;
    walker.detourStuckTime = stuck ? walker.detourStuckTime + seconds : 0;
    if (walker.detourStuckTime > kDeadEndTime) {
      walker.detourSide = -walker.detourSide;
      walker.detourStuckTime = 0;
    }
  }
  if (body.blocked && walker.detourSide != 0) swerve = walker.detourSide * kDetourSwerve;
  return (body.heading + RightOf(body.heading) * swerve) / std::sqrt(1 + swerve * swerve);
}

void Avoidance::Advance(Body& body, Walker& walker, float seconds) const {
  const Vec2 wanted = Course(body, walker, seconds) * walker.maxSpeed;
  walker.stride = MoveTowards(walker.stride, wanted, walker.acceleration * seconds);

  Vec2 move = walker.stride * seconds;
  if (walker.IsOnLastLeg() && body.cornerDistance <= walker.maxSpeed * seconds)
    move = body.heading * body.cornerDistance;
  body.position = graph.Slide(body.position, move);
}

void Avoidance::Separate(Contact& contact, float seconds) {
  constexpr float kMaxShoveSpeed = 3.0f;  ///< a pass; bodies created on one spot part without a jump
  Body& first = bodies[contact.first];
  Body& second = bodies[contact.second];
  const uint32_t shoves = first.shoves + second.shoves;
  if (contact.restingAt == shoves) return;
  contact.restingAt = shoves;
  const Vec2 offset = second.position - first.position;
  const float squaredDistance = LengthSquared(offset);
  if (squaredDistance >= contact.overlapping) return;

  const float radii = Spacing(first, second);
  const float distance = std::sqrt(squaredDistance);
  const auto angle = static_cast<float>(contact.first + 7 * contact.second);
  const Vec2 direction = distance > 1e-4f ? offset / distance : Vec2(std::cos(angle), std::sin(angle));
  const float firstGive = Give(first, second, direction);
  const float secondGive = Give(second, first, -direction);
  if (firstGive + secondGive == 0) return;

  const bool walking = first.walking || second.walking;
  const float depth = walking ? radii - distance : std::min(radii - distance, kMaxShoveSpeed * seconds);
  const auto shove = [&](Body& body, const Body& other, Vec2 away, float give) {
    if (give == 0) return;
    Vec2 move = away * (depth * give / (firstGive + secondGive));
    // A bystander steps to the side, where it would otherwise be driven along in front.
    if (!body.walking && other.walking) {
      const Vec2 right = RightOf(other.heading);
      move += right * std::copysign(std::max(Dot(move, other.heading), 0.0f), Dot(away, right));
    }
    body.position = graph.Slide(body.position, move);
    ++body.shoves;
  };
  shove(first, second, -direction, firstGive);
  shove(second, first, direction, secondGive);
}

float Avoidance::Overlapping(const Body& first, const Body& second) {
  const float radii = Spacing(first, second);
  const float limit = first.walking || second.walking ? radii : radii - kRestingOverlap;
  return limit * limit;
}

void Avoidance::Finish(const Body& body, Walker& walker, float seconds) {
  // The farther from a taken spot, the longer it tries to get round the others: the group ends round, not in a file.
  constexpr float kSettleTimePerMetre = 0.35f;
  constexpr float kSqueezeTime = 0.8f;
  constexpr float kGiveUpTime = 3.0f;
  constexpr float kGiveUpDistance = 2.0f;
  const Vec2 move = body.position - walker.position;
  walker.position = body.position;
  walker.velocity = move / seconds;
  if (!body.walking) return;

  walker.NoteProgress(Dot(move, body.heading), seconds);
  walker.squeezeTime = walker.stalledTime > kPatience ? kSqueezeTime : walker.squeezeTime - seconds;
  if (!walker.walking || !body.touched) return;
  const bool crowdedOut = body.spotTaken && walker.stalledTime > kSettleTimePerMetre * body.cornerDistance;
  const bool nearEnough =
      walker.IsOnLastLeg() && body.cornerDistance < kGiveUpDistance && walker.stalledTime > kGiveUpTime;
  if (walker.arrived || crowdedOut || nearEnough) walker.Arrive();
}

float Avoidance::Spacing(const Body& first, const Body& second) {
  constexpr float kNarrowestLane = 1 - 2 * GridGraph::kWallClearance;
  const bool squeezing = Dot(first.heading, second.heading) < -0.3f && (first.squeezing || second.squeezing);
  return std::min(first.radius + second.radius, squeezing ? 0.9f * kNarrowestLane : kInfinity);
}

bool Avoidance::WantsSameSpot(const Body& body, const Body& other) {
  const Vec2 spot = body.spot;
  const float radii = body.radius + other.radius;
  if (Distance(other.position, spot) < radii) return body.onLastLeg;
  return other.arrived && other.hasRoute && Distance(other.spot, spot) < radii &&
         Distance(other.position, spot) < Distance(body.position, spot);
}

bool Avoidance::StandsFirm(const Body& body, const Body& against) {
  if (!body.canMove) return true;
  if (body.walking || !against.walking) return false;
  if (body.team != against.team) return true;
  // A friend that merely happens to stand on the spot makes way.
  return body.hasRoute && WantsSameSpot(against, body) &&
         Distance(body.spot, against.spot) < body.radius + against.radius;
}

float Avoidance::Give(const Body& body, const Body& other, Vec2 direction) {
  if (StandsFirm(body, other)) return 0;
  if (body.walking) return 0.15f + std::max(Dot(body.heading, direction), 0.0f);
  return other.walking ? 4.0f : 1.0f;
}

}  // namespace varnokast
