/*
 * Stores each player's record as JSON in one table and keeps recently used ones parsed in memory.
 * Kept records are found by player in `kept` and by table row in `byRow`; the database reports
 * changed rows and undone work, which clears `current` on what may be stale. View then looks the
 * row up again, but parses it only if the text differs. Only `offered` has a lock, so every method
 * but Offered belongs on the one thread that uses the database.
 */
#include "services/cloud/player_records.h"

#include "platform/base/log.h"

namespace varnokast {

PlayerRecords::PlayerRecords(const ServiceContext& context) : context(context) {
  context.database.Migrate(
      "player records",
      {"CREATE TABLE player_records (player_id TEXT PRIMARY KEY REFERENCES players, record TEXT NOT NULL)"});
  context.database.Watch({.changed =
                              [this](std::string_view table, int64_t row) {
                                // Other tables have rows with the same numbers, which would be
                                // mistaken for ours.
                                if (table != "player_records") return;
                                lastRow = row;
                                Changed(row);
                              },
                          .undone = [this] { AllChanged(); }});
}

WrapperPlayerCloudData PlayerRecords::Load(const std::string& playerId) const { return View(playerId); }

const WrapperPlayerCloudData& PlayerRecords::View(const std::string& playerId) const {
  const auto found = kept.find(playerId);
  if (found != kept.end() && found->second.current) return found->second.record;
  std::optional<std::string> json;
  int64_t row = 0;
  context.database.ForEachRow("SELECT rowid, record FROM player_records WHERE player_id = ?", {playerId},
                              [&](const Database::Row& stored) { row = stored.Integer(0), json = stored.Text(1); });
  // The row was touched but reads the same, as after an undone write, so the parsed record still
  // holds. An empty text marks a record that Take has emptied.
  if (json && found != kept.end() && !found->second.json.empty() && found->second.json == *json) {
    Place(found->second, row);
    return found->second.record;
  }
  if (json) {
    if (std::optional<WrapperPlayerCloudData> stored = FromJson<WrapperPlayerCloudData>(*json)) {
      Complete(*stored);
      Read& read = Keep(playerId, std::move(*json), std::move(*stored));
      Place(read, row);
      return read.record;
    }
    // Failing would keep him from every call, the save that replaces it among them.
    LogError("The record of player {} in player_records cannot be read: he is served a new one until he saves",
             playerId);
  }
  // He never saved, or what he saved is lost: a new record is all there is.
  blank = {};
  // All players without a readable record share this one, so it is rebuilt each time. It never
  // enters `kept`, and Take and Written recognise it by its address.
  Complete(blank);
  return blank;
}

WrapperPlayerCloudData PlayerRecords::Take(const std::string& playerId) {
  const WrapperPlayerCloudData& record = View(playerId);
  const auto found = kept.find(playerId);
  if (found == kept.end() || &found->second.record != &record) return record;
  // It keeps its row, so that the write which follows is known to touch this record alone; with its text gone, a save
  // that is refused leaves it to be read again.
  Read& read = found->second;
  Withdraw(read);
  read.current = false;
  read.json.clear();
  read.written.reset();
  // The move leaves the kept record hollow; with `current` and the text cleared, View neither
  // returns it nor matches it.
  return std::move(read.record);
}

std::string PlayerRecords::Written(const std::string& playerId) const {
  const WrapperPlayerCloudData& record = View(playerId);
  const auto found = kept.find(playerId);
  if (found == kept.end() || &found->second.record != &record) return ToJson(record);
  std::shared_ptr<const std::string>& written = found->second.written;
  if (!written) written = std::make_shared<const std::string>(ToJson(record));
  return *written;
}

// Does nothing unless Written has been called since the record was last read or stored, as that is
// what makes the text.
void PlayerRecords::Offer(const std::string& playerId, double from, double until) const {
  const auto found = kept.find(playerId);
  if (found == kept.end() || !found->second.current || !found->second.written) return;
  const std::lock_guard lock(offering);
  offered.insert_or_assign(playerId, OfferedText{found->second.written, from, until});
}

std::optional<std::string> PlayerRecords::Offered(const std::string& playerId, double now) const {
  std::shared_ptr<const std::string> written;
  {
    const std::lock_guard lock(offering);
    const auto found = offered.find(playerId);
    // Offered from 10 until 20, it is given at 10 but not at 20.
    if (found == offered.end() || now < found->second.from || now >= found->second.until) return std::nullopt;
    written = found->second.written;
  }
  // The long copy is made outside the lock; the shared pointer keeps the text alive even if it is
  // withdrawn meanwhile.
  return *written;
}

void PlayerRecords::Withdraw(const Read& read) const {
  if (!read.player) return;
  const std::lock_guard lock(offering);
  offered.erase(*read.player);
}

void PlayerRecords::Complete(WrapperPlayerCloudData& record) const {
  // Empires and slots that were added since the record was stored appear in it too.
  const std::vector<EmpireConfiguration>& empires = context.configuration.empires;
  auto& cosmetics = record.wrapperPlayerCosmetics.listWrapperEmpireCosmetics;
  // The list grows but never shrinks: 2 entries become 4 for four empires, while 5 stay 5 for
  // three.
  cosmetics.resize(std::max(cosmetics.size(), empires.size()));
  for (size_t id = 0; id < empires.size(); ++id) {
    CosmeticsBySlot& defaults = cosmetics[id].dictionaryDefault_OwnerNameObjectTypeName_ObjectCloudInventoryId;
    if (defaults != empires[id].defaultCosmetics) defaults = empires[id].defaultCosmetics;
  }
}

void PlayerRecords::Store(const std::string& playerId, WrapperPlayerCloudData record) {
  // Written out before Complete alters the record, so that the kept text equals the stored one and
  // View can compare them.
  std::string json = ToJson(record);
  // Changed in place, rather than replaced, so that its key is left as it is.
  lastRow = 0;
  // While this runs, the watch notes the row in `lastRow` and clears `current` on the kept record.
  context.database.Execute(
      "INSERT INTO player_records VALUES (?, ?) ON CONFLICT (player_id) DO UPDATE SET record = excluded.record",
      {playerId, json});
  const int64_t row = lastRow;
  // As it would be read back.
  Complete(record);
  Read& read = Keep(playerId, std::move(json), std::move(record));
  // Only after the write may the record be marked current again. Without a known row it stays
  // unmarked, and the next View looks it up.
  if (row != 0) Place(read, row);
}

PlayerRecords::Read& PlayerRecords::Keep(const std::string& playerId, std::string json,
                                         WrapperPlayerCloudData record) const {
  // Any one goes to make room: the players who call often are soon read again.
  if (kept.size() >= kKeptRead && !kept.contains(playerId)) Forget(kept.begin());
  const auto [entry, added] = kept.try_emplace(playerId);
  Read& read = entry->second;
  // Pointers to keys and values of an unordered_map survive rehashing, which this one and those in
  // `byRow` rely on.
  read.player = &entry->first;
  Withdraw(read);
  read.json = std::move(json);
  read.record = std::move(record);
  read.written.reset();
  read.current = false;
  return read;
}

void PlayerRecords::Forget(std::unordered_map<std::string, Read>::iterator read) const {
  const auto row = byRow.find(read->second.row);
  // The row may have passed to another record by now. Both this and Withdraw must come before the
  // erase, which frees what they point to.
  if (row != byRow.end() && row->second == &read->second) byRow.erase(row);
  Withdraw(read->second);
  kept.erase(read);
}

void PlayerRecords::Place(Read& read, int64_t row) const {
  if (read.row != row) byRow.erase(read.row);
  Read*& holder = byRow[row];
  // If row 7 was A's and is now found to be B's, A loses its mark and its row and must be looked
  // up again.
  if (holder && holder != &read) {
    holder->current = false;
    holder->row = 0;
    Withdraw(*holder);
  }
  holder = &read;
  read.row = row;
  read.current = true;
}

void PlayerRecords::Changed(int64_t row) const {
  const auto found = byRow.find(row);
  // A row that is not known here may still belong to a kept record whose row was never learnt, so
  // all are doubted. That costs a lookup each, not a parse.
  if (found == byRow.end()) return AllChanged();
  found->second->current = false;
  Withdraw(*found->second);
}

void PlayerRecords::AllChanged() const {
  for (auto& [player, read] : kept) read.current = false;
  const std::lock_guard lock(offering);
  offered.clear();
}

}  // namespace varnokast
