#pragma once

#include "game/core/scriptable_event.h"
#include "game/core/singleton.h"

namespace varnokast {

/// The battle's objects of one kind by their 16-bit id, on every peer. The server hands the ids out; the clients enter
/// the ids that arrive with a spawn. Each entry and exit is raised on the channel that the caller gives.
template <class Self, class T>
class BattleIdRegistry : public Singleton<Self> {
 public:
  /// Empty for an id that is not registered.
  Ref<T> operator[](uint16_t id) const { return id < byId.size() ? byId[id] : nullptr; }
  /// Also for an entry whose object is gone but that was never removed.
  bool Contains(uint16_t id) const { return id < byId.size() && byId[id].Identity(); }
  const OrderedMap<uint16_t, Ref<T>>& Entries() const { return entries; }

  std::vector<Ref<T>> EntriesOfPlayerIdLogin(std::string_view playerIdLogin) const {
    std::vector<Ref<T>> found;
    for (const auto& [id, entry] : entries) {
      if (entry->PlayerIdLogin() == playerIdLogin) found.push_back(entry);
    }
    return found;
  }

 protected:
  /// Gives the next free id. After 65,536 the ids start again and skip those still in use.
  uint16_t AddInServer(T& entry, const Ref<ScriptableEventUshort>& channel) {
    while (entries.contains(nextId)) ++nextId;
    const uint16_t id = nextId++;
    Add(id, entry, channel);
    return id;
  }

  /// A listener's failure neither keeps the entry out nor stops the other listeners' notice.
  void Add(uint16_t id, T& entry, const Ref<ScriptableEventUshort>& channel) {
    entries[id] = entry;
    if (id >= byId.size()) byId.resize(id + 1);
    byId[id] = entry;
    if (channel) Guarded("an arrival's listener", &entry, [&] { channel->ExecuteEvent(id); });
  }

  /// Raised while the entry can still be looked up; an id that is not registered raises nothing. A listener's failure
  /// must not leave a dead entry registered.
  void Remove(uint16_t id, const Ref<ScriptableEventUshort>& channel) {
    if (!entries.contains(id)) return;
    if (channel) Guarded("a removal's listener", this, [&] { channel->ExecuteEvent(id); });
    entries.erase(id);
    byId[id] = nullptr;
  }

 private:
  OrderedMap<uint16_t, Ref<T>> entries;
  /// The same entries, found by id at a single step: units look each other up by id many times a frame.
  std::vector<Ref<T>> byId;
  uint16_t nextId = 0;
};

}  // namespace varnokast
