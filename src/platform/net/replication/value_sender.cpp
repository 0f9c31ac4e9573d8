#include "platform/net/replication/value_sender.h"

#include "platform/base/prefetch.h"
#include "platform/net/network_object.h"
#include "platform/net/replication/synced_state.h"
#include "platform/net/replication/value_batch.h"

namespace varnokast::net {
namespace {

constexpr double kMinBatchInterval = 1.0 / 30;
constexpr double kBatchBytesPerSecond = 36 * 1024;
constexpr double kTimeToRest = 0.25;  ///< seconds without a change

}  // namespace

void ValueSender::Enlist(SyncedState& state) {
  state.progress.listed = true;
  List& reliable = state.rules.interval > 0 ? limited : unlimited;
  (state.rules.channel == Channel::Reliable ? reliable : unreliable).push_back({&state.behaviour, &state});
}

template <class Finish>
void ValueSender::Sweep(List& list, Finish finish) {
  // The states lie in their behaviours, spread over the heap, and a large battle's are cold by the time that they are
  // swept: their progress is fetched a few ahead. A state that is gone is only fetched, never read.
  constexpr size_t kStatesAhead = 8;
  size_t kept = 0;
  const size_t count = list.size();
  for (size_t index = 0; index < count; ++index) {
    if (index + kStatesAhead < count) PrefetchWhole(list[index + kStatesAhead].member->progress);
    MemberRef<SyncedState>& entry = list[index];
    SyncedState* state = entry.Get();
    if (!state) continue;
    state->progress.listed = state->progress.announced && !finish(*state);
    if (state->progress.listed && kept++ != index) list[kept - 1] = std::move(entry);
  }
  list.erase(list.begin() + static_cast<ptrdiff_t>(kept), list.end());
}

void ValueSender::SendUnlimited() {
  Sweep(unlimited, [&](SyncedState& state) {
    SendReliably(state);
    return true;
  });
}

void ValueSender::SendReliableOf(const NetworkObject& object) {
  SendUnlimited();
  // Before every call that the object sends: its own list, with no list of those present made each time. Sending runs
  // no hook, so the list stays as it is.
  for (const MemberRef<SyncedState>& entry : object.states) {
    SyncedState* state = entry.Get();
    if (state && state->progress.changed && state->rules.channel == Channel::Reliable) SendReliably(*state);
  }
}

void ValueSender::SendEverythingOf(const NetworkObject& object) {
  SendReliableOf(object);
  for (SyncedState* state : object.States()) {
    if (state->progress.listed && state->rules.channel == Channel::Unreliable) SendReliably(*state);
  }
}

void ValueSender::SendDue(double time) {
  now = time;
  SendUnlimited();
  Sweep(limited, [&](SyncedState& state) {
    if (state.progress.changed && now - state.progress.sentAt >= state.rules.interval) SendReliably(state);
    return !state.progress.changed;
  });
  if (now >= nextBatchAt) SendBatch();
}

void ValueSender::WriteStates(WireWriter& writer, const NetworkObject& object, Selection selection) {
  writer.Write(++stamp);
  WireWriter value;
  for (const SyncedState* state : object.States()) {
    if (!(state->rules.readers == Readers::Owner ? selection.ownerOnly : selection.shared)) continue;
    value.Clear();
    state->WriteAll(value);
    writer.Write(state->slot);
    writer.WriteBlock(value.View());
  }
}

bool ValueSender::IsSentTo(Connection reader, const Audience::Observer& observer, const SyncedState& state) {
  // A host shares the value itself with its client side, which only needs to hear of a change to fire a handler.
  if (observer.IsHost() && !state.rules.hasHandler) return false;
  return state.rules.readers == Readers::Observers || reader == state.behaviour.Owner();
}

void ValueSender::SendReliably(SyncedState& state) {
  const Message message = Message::About(state.behaviour.GetNetworkObject().id, MessageKind::Change, state.slot);
  if (state.rules.channel == Channel::Unreliable) message.body->Write(++stamp);
  state.WriteChanges(*message.body);
  state.progress.changed = false;
  state.progress.sentAt = now;
  for (const auto& [connection, observer] : audience) {
    if (IsSentTo(connection, observer, state)) observer.Send(message);
  }
}

void ValueSender::SendBatch() {
  std::vector<SyncedState*> due;
  Sweep(unreliable, [&](SyncedState& state) {
    const double waited = now - state.progress.sentAt;
    if (state.progress.changed && waited >= state.rules.interval) due.push_back(&state);
    const bool resting = !state.progress.changed && waited >= kTimeToRest;
    if (resting) SendReliably(state);
    return resting;
  });
  if (due.empty()) return;

  // Each state is sorted by the id that its object was announced with, which it keeps beside its progress: looking the
  // object up would walk through memory that a large battle keeps cold.
  struct Due {
    uint32_t object;
    SyncedState* state;
  };
  std::vector<Due> sorted;
  sorted.reserve(due.size());
  for (SyncedState* state : due) sorted.push_back({state->progress.object, state});
  std::ranges::stable_sort(sorted, {}, &Due::object);
  // The values one after another in one buffer, which grows a few times rather than once for each value.
  WireWriter written;
  std::vector<size_t> ends;
  ends.reserve(sorted.size());
  for (const Due& entry : sorted) {
    SyncedState& state = *entry.state;
    state.WriteAll(written);
    ends.push_back(written.Size());
    state.progress.changed = false;
    state.progress.sentAt = now;
  }
  const auto valueOf = [&](size_t index) {
    const size_t begin = index == 0 ? 0 : ends[index - 1];
    return written.View().subspan(begin, ends[index] - begin);
  };

  ++stamp;
  size_t largest = 0;
  for (const auto& [connection, observer] : audience) {
    ValueBatch batch{stamp};
    for (size_t index = 0; index < sorted.size(); ++index) {
      const SyncedState& state = *sorted[index].state;
      if (IsSentTo(connection, observer, state))
        batch.entries.push_back({sorted[index].object, state.slot, valueOf(index)});
    }
    size_t size = 0;
    for (const WireWriter& packet : batch.Pack()) {
      observer.link->SendUnreliable(packet.View());
      size += packet.Size();
    }
    largest = std::max(largest, size);
  }

  // Counting from when this batch was due keeps the rate even, whatever the length of a frame.
  const double pause = std::max(kMinBatchInterval, static_cast<double>(largest) / kBatchBytesPerSecond);
  nextBatchAt = std::max(nextBatchAt + pause, now + pause / 2);
}

}  // namespace varnokast::net
