/*
 * Stores what players own as one database row for each item added, and hands the rows out in
 * pages. Row ids grow with each addition, and a reader passes the last id it has seen to get the
 * next page, so items added between two reads do not shift the pages. The same item may be added
 * repeatedly, each time as a new entry.
 */
#include "services/economy/inventory.h"

#include "platform/base/codec.h"
#include "platform/online/protocol/paths.h"
#include "services/http/router.h"

namespace varnokast {

Inventory::Inventory(const ServiceContext& context) : database(context.database) {
  // AUTOINCREMENT never gives an id out twice, which paging by id relies on. The index holds a
  // player's rows in id order, so a page is read without sorting.
  database.Migrate("inventory", {R"(
    CREATE TABLE inventory (entry_id INTEGER PRIMARY KEY AUTOINCREMENT,
                            player_id TEXT NOT NULL REFERENCES players, item_id TEXT NOT NULL);
    CREATE INDEX inventory_of_player ON inventory (player_id, entry_id);
  )"});
  context.router.ForPlayers(paths::kInventory, [this](const std::string& playerId, const Node& arguments) {
    // Ids begin at 1, so 0 starts at the first entry.
    const auto after = arguments.Has("after") ? Argument<int64_t>(arguments, "after") : 0;
    const auto count = arguments.Has("count") ? Argument<int>(arguments, "count") : kMostInAPage;
    if (count < 1 || count > kMostInAPage) throw Refusal::BadRequest("a page holds 1 to 20 entries");
    return Page(playerId, after, count);
  });
}

void Inventory::Add(const std::string& playerId, const std::string& inventoryItemId) {
  if (inventoryItemId.empty() || inventoryItemId.size() > kLongestItemId) {
    throw std::invalid_argument("that is no inventory id");
  }
  database.Execute("INSERT INTO inventory (player_id, item_id) VALUES (?, ?)", {playerId, inventoryItemId});
}

bool Inventory::Owns(const std::string& playerId, const std::string& inventoryItemId) const {
  // One matching row is enough, however many copies the player has.
  return database
      .Text("SELECT 1 FROM inventory WHERE player_id = ? AND item_id = ? LIMIT 1", {playerId, inventoryItemId})
      .has_value();
}

InventoryPage Inventory::Page(const std::string& playerId, int64_t after, int count) const {
  // One more than asked for tells whether more follow.
  const std::optional<std::string> rows = database.Text(
      "SELECT json_group_array(json_object('playersInventoryItemId', entry_id, 'inventoryItemId', item_id)) FROM "
      "(SELECT entry_id, item_id FROM inventory WHERE player_id = ? AND entry_id > ? ORDER BY entry_id LIMIT ?)",
      {playerId, after, int64_t{count} + 1});
  InventoryPage page{.items = ReadAs<std::vector<InventoryEntry>>(ParseJson(rows.value_or("[]")))};
  // For a count of 20 the query asks for 21 rows. If 21 come, the last is dropped and the reader
  // goes on from the 20th entry's id; if 20 or fewer come, this is the last page.
  page.hasMore = std::ssize(page.items) > count;
  if (page.hasMore) page.items.pop_back();
  return page;
}

}  // namespace varnokast
