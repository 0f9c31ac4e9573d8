#pragma once

#include "platform/net/replication/synced_collection.h"

namespace varnokast {

/// A list that the server changes and clients read.
///
///     SyncedList<uint16_t> queue{this, &Queues::OnQueueChanged, {.readers = Readers::Owner}};
///     void OnQueueChanged(SyncChange change, uint16_t item, int index, bool asServer);
///
/// The handler fires after each change, on each side as for a `Synced` value; for a removal it is given the removed
/// item. Items that are there when the object starts are reported as added.
template <class T>
class SyncedList final : public net::SyncedCollection {
 public:
  using ChangeHandler = net::Handler<SyncChange, T, int, bool>;

  explicit SyncedList(NetworkBehaviour* behaviour, SyncCollectionOptions options = {})
      : SyncedList(behaviour, ChangeHandler(), options) {}
  SyncedList(NetworkBehaviour* behaviour, ChangeHandler handler, SyncCollectionOptions options = {})
      : SyncedCollection(behaviour, options, static_cast<bool>(handler)), handler(handler) {}

  const std::vector<T>& Get() const { return items; }

  void Add(T item) { Change(SyncChange::Added, items.size(), std::move(item)); }
  /// Throws for an index outside the list.
  void RemoveAt(size_t index) { Change(SyncChange::Removed, index, items.at(index)); }

 private:
  static void Apply(std::vector<T>& list, SyncChange change, size_t index, const T& item) {
    change == SyncChange::Added ? list.insert(list.begin() + index, item) : list.erase(list.begin() + index);
  }

  void Change(SyncChange change, uint32_t index, T item) {
    if (!MayWrite()) return;
    Apply(items, change, index, item);
    RecordStep(change, index, item);
    if (IsReacting()) handler(behaviour, change, item, index, true);
  }

  std::vector<T>& ClientItems() { return behaviour.IsServer() ? hostCopy : items; }

  void WriteAll(WireWriter& writer) const override { writer.Write(items); }
  void ReadAll(WireReader& reader) override { ClientItems() = reader.Read<std::vector<T>>(); }

  void ReadStep(SyncChange change, WireReader& reader) override {
    std::vector<T>& list = ClientItems();
    const size_t index = reader.ReadIndex(list.size() + (change == SyncChange::Added ? 1 : 0));
    const T item = reader.Read<T>();
    Apply(list, change, index, item);
    if (IsReacting()) handler(behaviour, change, item, index, false);
  }

  void CatchUp(bool asServer) override {
    const std::vector<T> present = asServer ? items : ClientItems();
    for (size_t index = 0; index < present.size(); ++index) {
      handler(behaviour, SyncChange::Added, present[index], index, asServer);
    }
  }

  ChangeHandler handler;
  std::vector<T> items;
  std::vector<T> hostCopy;  ///< what a host's client side has seen so far
};

}  // namespace varnokast
