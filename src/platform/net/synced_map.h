#pragma once

#include "platform/base/ordered.h"
#include "platform/net/replication/synced_collection.h"

namespace varnokast {

/// A map that the server changes and clients read. Every peer walks it in the same order, that of insertion.
///
///     SyncedMap<uint8_t, uint8_t> pending{this, &Queues::OnPendingChanged};
///     void OnPendingChanged(SyncChange change, uint8_t key, uint8_t value, bool asServer);
///
/// The handler fires after each change, on each side as for a `Synced` value; for a removal it is given the removed
/// value. Entries that are there when the object starts are reported as added.
template <class Key, class Value>
class SyncedMap final : public net::SyncedCollection {
 public:
  using Entries = OrderedMap<Key, Value>;
  using ChangeHandler = net::Handler<SyncChange, Key, Value, bool>;

  explicit SyncedMap(NetworkBehaviour* behaviour, SyncCollectionOptions options = {})
      : SyncedMap(behaviour, ChangeHandler(), options) {}
  SyncedMap(NetworkBehaviour* behaviour, ChangeHandler handler, SyncCollectionOptions options = {})
      : SyncedCollection(behaviour, options, static_cast<bool>(handler)), handler(handler) {}

  const Entries& Get() const { return entries; }

  /// Adds the entry or replaces its value. An equal value changes nothing.
  void Set(const Key& key, const Value& value) {
    const Value* present = entries.Find(key);
    if (!present || *present != value) Change(present ? SyncChange::Set : SyncChange::Added, key, value);
  }

  void Remove(const Key& key) {
    if (const Value* present = entries.Find(key)) Change(SyncChange::Removed, key, *present);
  }

 private:
  static void Apply(Entries& map, SyncChange change, const Key& key, const Value& value) {
    if (change == SyncChange::Removed) {
      map.erase(key);
    } else {
      map[key] = value;
    }
  }

  void Change(SyncChange change, Key key, Value value) {
    if (!MayWrite()) return;
    Apply(entries, change, key, value);
    RecordStep(change, key, value);
    if (IsReacting()) handler(behaviour, change, key, value, true);
  }

  Entries& ClientEntries() { return behaviour.IsServer() ? hostCopy : entries; }

  void WriteAll(WireWriter& writer) const override {
    for (const auto& [key, value] : entries) writer.Write(key, value);
  }

  void ReadAll(WireReader& reader) override {
    ClientEntries().clear();
    while (!reader.AtEnd()) {
      const Key key = reader.Read<Key>();
      Apply(ClientEntries(), SyncChange::Added, key, reader.Read<Value>());
    }
  }

  void ReadStep(SyncChange change, WireReader& reader) override {
    const Key key = reader.Read<Key>();
    const Value value = reader.Read<Value>();
    Apply(ClientEntries(), change, key, value);
    if (IsReacting()) handler(behaviour, change, key, value, false);
  }

  void CatchUp(bool asServer) override {
    const Entries present = asServer ? entries : ClientEntries();
    for (const auto& [key, value] : present) handler(behaviour, SyncChange::Added, key, value, asServer);
  }

  ChangeHandler handler;
  Entries entries;
  Entries hostCopy;  ///< what a host's client side has seen so far
};

}  // namespace varnokast
