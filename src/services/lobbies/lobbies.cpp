/*
 * Runs small player lobbies held in memory: players find, create, join, change and leave them
 * through routes, and the members are told of changes by events. The lobbies sit in a list, with
 * one index from lobby id to list position and another from player to lobby id; the three must
 * change together. Creating and joining check the request, leave password hashing to slow work,
 * then make the change in a second step that looks at the lobbies afresh. Most changes end in
 * `Changed`, which raises the version and sends the whole lobby; events sent just before it
 * already carry that next version. A lobby goes when its host leaves or deletes it, or when
 * heartbeats stop.
 */
#include "services/lobbies/lobbies.h"

#include <charconv>

#include "platform/online/protocol/paths.h"
#include "platform/online/trust/crypto.h"

namespace varnokast {
namespace {

// The lengths count bytes, so 40 bytes hold 40 ASCII characters but only 10 that take four bytes
// each. Refusal messages below repeat some of these limits in words and must be changed along with
// them.
constexpr size_t kLongestLobbyName = 40;
constexpr size_t kLongestPassword = 64;
constexpr size_t kMostEntries = 16;
constexpr size_t kLongestKey = 64;
constexpr size_t kLongestValue = 4096;
constexpr uint8_t kMostQueried = 20;

Refusal LobbyRefusal(int status, const char* reason, const std::string& message) { return {status, reason, message}; }

Refusal NoSuchLobby() { return LobbyRefusal(404, lobby_reasons::kLobbyNotFound, "there is no such lobby"); }

/// Text that others are shown: UTF-8, with no control characters.
bool Printable(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    // Where char is signed, a byte from 0x80 up would be negative and fail the control character
    // test below without this cast.
    const auto first = static_cast<unsigned char>(text[at]);
    if (first < 0x20 || first == 0x7F) return false;
    // The first byte tells how many bytes the character takes: 0xC3 & 0xE0 is 0xC0, so a character
    // that starts with 0xC3 takes 2.
    const size_t length = first < 0x80 ? 1 : (first & 0xE0) == 0xC0 ? 2 : (first & 0xF0) == 0xE0 ? 3 : 4;
    // Bytes 0x80 to 0xBF only continue a character, and 0xC0 and 0xC1 could only start an overlong
    // one, so none may come first. The length test keeps the loop below from reading past a text
    // cut off in mid-character.
    if (first >= 0xF8 || (first >= 0x80 && first < 0xC2) || at + length > text.size()) return false;
    for (size_t next = 1; next < length; ++next) {
      if ((text[at + next] & 0xC0) != 0x80) return false;
    }
    at += length;
  }
  return true;
}

void RequireValidData(const LobbyData& data) {
  if (data.size() > kMostEntries) throw Refusal::BadRequest("a lobby keeps at most 16 entries a map");
  for (const auto& [key, value] : data) {
    if (key.empty() || key.size() > kLongestKey || !Printable(key)) throw Refusal::BadRequest("a key is misshapen");
    if (value.size() > kLongestValue) throw Refusal::BadRequest("an entry is too long");
  }
}

/// The entries of `changes` replace those of their keys.
LobbyData Merged(LobbyData data, const LobbyData& changes) {
  // Works on its own copy, so a refusal leaves the lobby's data as it was. The check has to follow
  // the merge, since two maps within the limit can exceed it together: 10 entries and 10 new keys
  // make 20. Entries are added or replaced, never removed.
  for (const auto& [key, value] : changes) data[key] = value;
  RequireValidData(data);
  return data;
}

bool Compares(int value, const LobbyQueryFilter& filter, int bound) {
  if (filter.op == "EQ") return value == bound;
  if (filter.op == "NE") return value != bound;
  if (filter.op == "LT") return value < bound;
  if (filter.op == "LE") return value <= bound;
  if (filter.op == "GT") return value > bound;
  // What remains is "GE", because `BoundOf` has refused unknown comparisons.
  return value >= bound;
}

int BoundOf(const LobbyQueryFilter& filter) {
  static constexpr std::string_view kOps[] = {"EQ", "NE", "LT", "LE", "GT", "GE"};
  if (filter.field != "AvailableSlots") throw Refusal::BadRequest("lobbies are filtered by AvailableSlots only");
  if (std::ranges::find(kOps, filter.op) == std::end(kOps)) throw Refusal::BadRequest("there is no such comparison");
  int bound = 0;
  const auto [end, error] = std::from_chars(filter.value.data(), filter.value.data() + filter.value.size(), bound);
  // `from_chars` stops at the first character that does not fit, so "3x" gives 3 with `end` at the
  // x; only a text read to its end passes. An empty text or a number too large for an int sets
  // `error`.
  if (error != std::errc() || end != filter.value.data() + filter.value.size()) {
    throw Refusal::BadRequest("a filter's value must be a whole number");
  }
  return bound;
}

}  // namespace

Lobbies::Lobbies(const ServiceContext& context, PushChannel& push)
    : context(context), configuration(context.configuration.lobbies) {
  // Holds `push` by reference, so the channel must last as long as this handler is called. The
  // event is written as JSON once for all its hearers.
  onEvent = [&push](const std::vector<std::string>& playerIds, const LobbyEvent& event) {
    const std::string data = ToJson(event);
    for (const std::string& playerId : playerIds) push.Publish(playerId, kLobbyEventKind, data);
  };
  // Nobody would play in the seat of a player whose game is gone, or whose new game starts outside every lobby: he is
  // sent away, which a game that comes back after all hears.
  push.OnConnectionChanged([this](const std::string& playerId, bool connected) {
    if (!connected) Leave(playerId, true);
  });
  push.OnNewGame([this](const std::string& playerId) { Leave(playerId, true); });
  Router& router = context.router;
  router.ForPlayers(paths::kQueryLobbies, [this](const std::string& playerId, const Node& arguments) {
    return Query(playerId, Arguments<LobbyQuery>(arguments));
  });
  router.ForPlayersAfterSlowWork(paths::kCreateLobby, [this](const std::string& playerId, const Node& arguments) {
    return Create(playerId, Arguments<CreateLobbyRequest>(arguments));
  });
  router.ForPlayersAfterSlowWork(paths::kJoinLobby, [this](const std::string& playerId, const Node& arguments) {
    return Join(playerId, Arguments<JoinLobbyRequest>(arguments));
  });
  router.ForPlayers(paths::kLobbyHeartbeat, [this](const std::string& playerId, const Node& arguments) {
    // Only the host's heartbeat counts. `this->` is needed because a plain `context` would name
    // the constructor's parameter, which the lambda does not capture.
    Hosted(playerId, Argument<std::string>(arguments, "id")).heartbeatAt = this->context.now();
    return true;
  });
  router.ForPlayers(paths::kUpdateLobbyPlayer, [this](const std::string& playerId, const Node& arguments) {
    return UpdatePlayer(playerId, Arguments<UpdateLobbyPlayerRequest>(arguments));
  });
  router.ForPlayers(paths::kUpdateLobby, [this](const std::string& playerId, const Node& arguments) {
    return Update(playerId, Arguments<UpdateLobbyRequest>(arguments));
  });
  router.ForPlayers(paths::kRemoveLobbyPlayer, [this](const std::string& playerId, const Node& arguments) {
    RemovePlayer(playerId, Arguments<RemoveLobbyPlayerRequest>(arguments));
    return true;
  });
  router.ForPlayers(paths::kDeleteLobby, [this](const std::string& playerId, const Node& arguments) {
    End(byId.at(Hosted(playerId, Argument<std::string>(arguments, "id")).lobby.id));
    return true;
  });
}

void Lobbies::Tick() {
  // With an expiry of 30 seconds and the time at 100, a lobby last heard from at 69 ends and one
  // at 70 stays.
  const double expired = context.now() - configuration.expirySeconds;
  for (auto kept = lobbies.begin(); kept != lobbies.end();) {
    // Taken before `End`, which erases the element and makes `kept` unusable.
    const auto next = std::next(kept);
    if (kept->heartbeatAt < expired) End(kept);
    kept = next;
  }
}

bool Lobbies::IsRosterOfHostedLobby(const std::string& holderId, const std::vector<std::string>& playerIds) const {
  const Kept* kept = FindOf(holderId);
  // The counts must agree before the ids are looked up: two ids of a lobby of three are not its
  // roster. The order of the ids does not matter.
  if (!kept || kept->lobby.hostId != holderId || playerIds.size() != kept->lobby.players.size()) return false;
  return std::ranges::all_of(playerIds, [&](const std::string& playerId) { return kept->lobby.Player(playerId); });
}

LobbyQueryReply Lobbies::Query(const std::string& playerId, const LobbyQuery& query) const {
  std::vector<std::pair<const LobbyQueryFilter*, int>> filters;
  // The filters are read before a lobby is looked at, so a misshapen one is refused even when
  // there are no lobbies.
  for (const LobbyQueryFilter& filter : query.filters) filters.emplace_back(&filter, BoundOf(filter));
  const size_t count = std::min(query.count, kMostQueried);

  LobbyQueryReply reply;
  const Kept* own = FindOf(playerId);
  // The caller's own lobby comes first, whatever the filters say and even if private. It counts
  // towards the limit, and the loop below skips it so that it is not listed twice.
  if (own && count > 0) reply.results.push_back(own->lobby);
  for (const Kept& kept : lobbies) {
    if (reply.results.size() >= count) break;
    if (&kept == own || kept.lobby.isPrivate) continue;
    const bool passes = std::ranges::all_of(
        filters, [&](const auto& filter) { return Compares(kept.lobby.availableSlots, *filter.first, filter.second); });
    if (passes) reply.results.push_back(kept.lobby);
  }
  return reply;
}

AfterSlowWork<Lobby> Lobbies::Create(const std::string& playerId, CreateLobbyRequest request) {
  if (request.name.empty() || request.name.size() > kLongestLobbyName || !Printable(request.name)) {
    throw Refusal::BadRequest("a lobby's name has 1 to 40 characters");
  }
  if (request.maxPlayers < 2 || request.maxPlayers > configuration.maxPlayers) {
    throw Refusal::BadRequest("a lobby takes 2 to 4 players");
  }
  const size_t passwordLength = request.password.size();
  // An empty password is allowed and means an open lobby.
  if (passwordLength > 0 && (passwordLength < kLobbyPasswordMinLength || passwordLength > kLongestPassword)) {
    throw Refusal::BadRequest("a lobby's password has 8 to 64 characters");
  }
  RequireValidData(request.playerData);
  RequireValidData(request.data);

  AfterSlowWork<Lobby> slow;
  // Captures a copy of the password and nothing else, because it runs away from the serving
  // thread. It must come before `request` is moved into `finish`.
  if (passwordLength > 0) slow.work = [password = request.password] { return HashOfPassword(password); };
  slow.finish = [this, playerId, request = std::move(request)](const std::string& hash) {
    // Left only now, since the player may have changed lobbies while the password was hashed. If
    // he hosts the old lobby, this ends it.
    Leave(playerId);
    Kept kept{.passwordHash = hash, .heartbeatAt = context.now()};
    Lobby& lobby = kept.lobby;
    // The host takes a seat at once: a lobby for 4 starts with 3 slots available.
    lobby = {.id = RandomHex(8),
             .name = request.name,
             .hostId = playerId,
             .players = {{playerId, request.playerData}},
             .maxPlayers = request.maxPlayers,
             .availableSlots = static_cast<uint8_t>(request.maxPlayers - 1),
             .hasPassword = !hash.empty(),
             .isPrivate = request.isPrivate,
             .data = request.data,
             .version = 1};
    lobbies.push_front(std::move(kept));
    // List iterators stay valid while other lobbies are added or erased, so the index can keep
    // them.
    byId[lobbies.front().lobby.id] = lobbies.begin();
    lobbyIdOfPlayer[playerId] = lobbies.front().lobby.id;
    return lobbies.front().lobby;
  };
  return slow;
}

AfterSlowWork<Lobby> Lobbies::Join(const std::string& playerId, JoinLobbyRequest request) {
  RequireValidData(request.playerData);
  // Refuses a hopeless join before the costly password check. `finish` asks again, because the
  // lobby may have filled up, been locked or ended in the meantime.
  const Kept& kept = Joinable(playerId, request.id);
  AfterSlowWork<Lobby> slow;
  if (!kept.passwordHash.empty() && !kept.lobby.Player(playerId)) {
    // Copies the hash, since the lobby may be gone by the time this runs.
    slow.work = [hash = kept.passwordHash, password = std::move(request.password)] {
      return std::string(PasswordMatches(hash, password) ? "1" : "0");
    };
  }
  slow.finish = [this, playerId, request = std::move(request)](const std::string& matches) {
    Kept& joined = Joinable(playerId, request.id);
    if (matches == "0") throw LobbyRefusal(403, lobby_reasons::kIncorrectPassword, "the password is not the lobby's");
    return Joined(playerId, joined, request.playerData);
  };
  return slow;
}

Lobbies::Kept& Lobbies::Joinable(const std::string& playerId, const std::string& lobbyId) {
  Kept& kept = Find(lobbyId);
  // Members pass before the other tests, so that they can join again even when the lobby is locked
  // or full.
  if (kept.lobby.Player(playerId)) return kept;
  if (kept.lobby.isLocked) throw LobbyRefusal(403, lobby_reasons::kLobbyLocked, "the lobby takes nobody now");
  if (kept.lobby.availableSlots == 0) throw LobbyRefusal(409, lobby_reasons::kLobbyFull, "the lobby is full");
  return kept;
}

/// Joining a lobby that one is already in only writes one's data again.
Lobby Lobbies::Joined(const std::string& playerId, Kept& kept, LobbyData playerData) {
  Lobby& lobby = kept.lobby;
  const auto player = std::ranges::find(lobby.players, playerId, &LobbyPlayer::id);
  if (player != lobby.players.end()) {
    player->data = std::move(playerData);
  } else {
    // Must come before the index is written: `Leave` finds the lobby through that index and would
    // otherwise take the player out of the new one. `kept` stays valid, because the lobby he
    // leaves is another.
    Leave(playerId);
    lobby.players.push_back({playerId, std::move(playerData)});
    --lobby.availableSlots;
    lobbyIdOfPlayer[playerId] = lobby.id;
    // Sent after the player is added, so he hears it too. At version 5 this event says 6, and
    // `Changed` then makes the lobby's version 6.
    Tell(lobby, {.kind = LobbyEventKind::PlayersJoined,
                 .lobbyId = lobby.id,
                 .version = lobby.version + 1,
                 .joined = {lobby.players.back()}});
  }
  Changed(kept);
  return lobby;
}

Lobby Lobbies::UpdatePlayer(const std::string& playerId, const UpdateLobbyPlayerRequest& request) {
  Kept& kept = Find(request.id);
  if (request.playerId != playerId) throw Refusal::Forbidden("a player writes only his own data");
  Lobby& lobby = kept.lobby;
  const auto player = std::ranges::find(lobby.players, playerId, &LobbyPlayer::id);
  if (player == lobby.players.end()) throw Refusal::Forbidden("only the lobby's players write in it");
  // `Merged` throws before anything is assigned, so refused data changes nothing and sends no
  // event.
  player->data = Merged(player->data, request.data);
  Tell(lobby, {.kind = LobbyEventKind::PlayerDataChanged,
               .lobbyId = lobby.id,
               .version = lobby.version + 1,
               .playerIndex = static_cast<uint8_t>(player - lobby.players.begin()),
               .changedData = request.data});
  Changed(kept);
  return lobby;
}

Lobby Lobbies::Update(const std::string& playerId, const UpdateLobbyRequest& request) {
  Kept& kept = Hosted(playerId, request.id);
  Lobby& lobby = kept.lobby;
  // A lobby's host must be one of its players, because it ends when he leaves and lives on his
  // heartbeats.
  if (request.hostId && !lobby.Player(*request.hostId)) throw Refusal::BadRequest("the host must be in the lobby");
  // The last step that can refuse, so it precedes the other writes. Host and lock keep their
  // values when the request leaves them out.
  lobby.data = Merged(lobby.data, request.data);
  if (request.hostId) lobby.hostId = *request.hostId;
  if (request.isLocked) lobby.isLocked = *request.isLocked;
  Changed(kept);
  return lobby;
}

void Lobbies::RemovePlayer(const std::string& playerId, const RemoveLobbyPlayerRequest& request) {
  Kept& kept = Find(request.id);
  if (!kept.lobby.Player(request.playerId)) throw Refusal::NotFound("that player is not in the lobby");
  if (request.playerId != playerId && kept.lobby.hostId != playerId) {
    throw Refusal::Forbidden("only the host sends others away");
  }
  // One who removes himself is not told that he was sent away. `kept` may no longer exist after
  // this call, as a host's removal ends the lobby.
  Remove(kept, request.playerId, request.playerId != playerId);
}

Lobbies::Kept& Lobbies::Find(const std::string& lobbyId) {
  const auto kept = byId.find(lobbyId);
  if (kept == byId.end()) throw NoSuchLobby();
  return *kept->second;
}

const Lobbies::Kept* Lobbies::FindOf(const std::string& playerId) const {
  const auto lobbyId = lobbyIdOfPlayer.find(playerId);
  // `at` relies on both indexes agreeing: `End` drops the players' entries together with the
  // lobby's.
  return lobbyId == lobbyIdOfPlayer.end() ? nullptr : &*byId.at(lobbyId->second);
}

Lobbies::Kept& Lobbies::Hosted(const std::string& playerId, const std::string& lobbyId) {
  Kept& kept = Find(lobbyId);
  if (kept.lobby.hostId != playerId) throw Refusal::Forbidden("only the lobby's host may do that");
  return kept;
}

void Lobbies::Leave(const std::string& playerId, bool sentAway) {
  const auto lobbyId = lobbyIdOfPlayer.find(playerId);
  if (lobbyId != lobbyIdOfPlayer.end()) Remove(*byId.at(lobbyId->second), playerId, sentAway);
}

void Lobbies::Remove(Kept& kept, const std::string& playerId, bool sentAway) {
  Lobby& lobby = kept.lobby;
  if (lobby.hostId == playerId) return End(byId.at(lobby.id));
  // The player must be in the lobby, or the slot count below would be wrong; both callers make
  // sure of it. `playerId` is used again after this, so it must not refer to a string inside
  // `players`.
  std::erase_if(lobby.players, [&](const LobbyPlayer& player) { return player.id == playerId; });
  ++lobby.availableSlots;
  lobbyIdOfPlayer.erase(playerId);
  if (sentAway && onEvent) {
    // Sent to him directly, because he is no longer among the players whom `Changed` tells.
    onEvent({playerId}, {.kind = LobbyEventKind::Kicked, .lobbyId = lobby.id, .version = lobby.version + 1});
  }
  Changed(kept);
}

void Lobbies::End(Kepts::iterator kept) {
  const Lobby& lobby = kept->lobby;
  // The members are told first, while the list of them still exists.
  Tell(lobby, {.kind = LobbyEventKind::LobbyDeleted, .lobbyId = lobby.id, .version = lobby.version + 1});
  for (const LobbyPlayer& player : lobby.players) lobbyIdOfPlayer.erase(player.id);
  byId.erase(lobby.id);
  // Comes last, since `lobby` refers into the element erased here.
  lobbies.erase(kept);
}

void Lobbies::Changed(Kept& kept) {
  // Raised before the event is built, so that the version and the copy of the lobby in it agree.
  ++kept.lobby.version;
  Tell(kept.lobby, {.kind = LobbyEventKind::LobbyChanged,
                    .lobbyId = kept.lobby.id,
                    .version = kept.lobby.version,
                    .lobby = kept.lobby});
}

void Lobbies::Tell(const Lobby& lobby, LobbyEvent event) const {
  if (!onEvent) return;
  std::vector<std::string> members;
  for (const LobbyPlayer& player : lobby.players) members.push_back(player.id);
  onEvent(members, event);
}

}  // namespace varnokast
