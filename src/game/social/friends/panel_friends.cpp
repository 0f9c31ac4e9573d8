/*
 * Fills the friends screen from FriendsList and FriendsRequest, and sends new requests by
 * nickname. RefreshAll is the one way in for every change: it restarts the fills of those
 * containers that are active and works out the badge for new incoming requests. The fills are
 * sequences that add one row a frame, so each is stopped before its successor starts. The number
 * of requests already seen is kept in the preferences.
 */
#include "game/social/friends/panel_friends.h"

#include "game/core/panels/message_panels.h"
#include "game/social/friends/friend_rows.h"
#include "game/social/friends/friends_initialize_api.h"
#include "game/social/friends/friends_lists.h"
#include "game/social/friends/friends_manager.h"
#include "game/social/friends/shown_name.h"
#include "platform/scene/preferences.h"
#include "platform/ui/controls/ui_text_field.h"
#include "platform/ui/controls/ui_toggle.h"
#include "platform/ui/ui_text.h"

namespace varnokast {
namespace {

constexpr char kPreviousRequests[] = "PreviousQuantityNotificationsRequestsFriend";
constexpr size_t kShortestNickname = 4;

void Empty(SceneObject& container) {
  // The pointers are copied first, because destroying a child changes the list being walked.
  const std::vector<SceneObject*> children(container.Children().begin(), container.Children().end());
  for (SceneObject* child : children) DestroyImmediate(*child);
}

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. José takes 5
// bytes but counts as 4, just long enough for a nickname.
size_t Characters(std::string_view text) {
  return static_cast<size_t>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

}  // namespace

int PanelFriends::PreviousQuantityNotificationsRequestsFriend() { return Prefs().GetInt(kPreviousRequests, 0); }

void PanelFriends::OnEnable() {
  if (toggleGroup) toggleGroup->TurnAllOff();
  if (toggleFriendList) toggleFriendList->SetOn(true);
  RefreshAll();
}

void PanelFriends::RefreshAll() {
  // The check of the flag matters here because the getters for blocks and requests do not make it
  // themselves.
  if (!*FriendsInitializeAPI::FriendsAPIIsInitialize || !FriendsList::Instance || !FriendsRequest::Instance) return;
  FillFriendList();
  FillFriendBlockedList();
  FillFriendRequestList();
}

void PanelFriends::FillFriendList() {
  if (!transformContainerFriends || !transformContainerFriends->IsActive()) return;
  // An earlier fill may still be partway through; left running, it would add its remaining rows to
  // those of the new one.
  fillingFriends.Stop();
  fillingFriends =
      StartSequence(CouFill(transformContainerFriends, prefabButtonFriend, FriendsList::Instance->GetAllFriends()));
}

void PanelFriends::FillFriendBlockedList() {
  if (!transformContainerFriendsBlocked || !transformContainerFriendsBlocked->IsActive()) return;
  fillingBlocked.Stop();
  fillingBlocked = StartSequence(CouFill(transformContainerFriendsBlocked, prefabButtonFriendBlocked,
                                         FriendsList::Instance->GetAllFriendsBlocked()));
}

// Container, prefab and members are taken by value, since the sequence lives on for many frames
// after its caller has returned. One row a frame spreads the cost: 30 friends take 30 frames.
template <class Row>
Sequence PanelFriends::CouFill(Ref<SceneObject> container, Ref<Row> prefab, std::vector<Member> members) {
  Empty(*container);
  for (const Member& member : members) {
    Instantiate(prefab, {.parent = container, .active = true}).Setup(member);
    co_await NextFrame();
  }
}

// The badge is worked out before the container is checked, so it stays right while the request
// list itself is hidden.
void PanelFriends::FillFriendRequestList() {
  if (textQuantityNotificationsRequestsFriend)
    textQuantityNotificationsRequestsFriend->GetObject().Parent()->SetActive(false);
  if (goQuantityNotificationsRequestsFriend) goQuantityNotificationsRequestsFriend->SetActive(false);
  std::vector<Member> incoming = FriendsRequest::Instance->GetAllIncomingFriendRequest();
  std::vector<Member> outgoing = FriendsRequest::Instance->GetAllOutgoingFriendRequest();

  const int count = static_cast<int>(incoming.size());
  // Requests that were answered or withdrawn are no longer there to be seen.
  const int seen = std::min(PreviousQuantityNotificationsRequestsFriend(), count);
  // Writing the lowered number back keeps later requests visible. With 5 seen and 3 left, 3 is
  // stored, and one new request gives 4 - 3 = 1 on the badge; with 5 still stored it would go
  // unnoticed.
  Prefs().SetInt(kPreviousRequests, seen);
  if (count > seen && textQuantityNotificationsRequestsFriend) {
    textQuantityNotificationsRequestsFriend->SetNumber(count - seen);
    textQuantityNotificationsRequestsFriend->GetObject().Parent()->SetActive(true);
    if (goQuantityNotificationsRequestsFriend) goQuantityNotificationsRequestsFriend->SetActive(true);
  }

  if (!transformContainerFriendRequest || !transformContainerFriendRequest->IsActive()) return;
  fillingRequests.Stop();
  // The lists are moved into the sequence and are not to be used below; count was taken before.
  fillingRequests = StartSequence(CouFillRequests(std::move(incoming), std::move(outgoing)));
}

// Both kinds share one container, so it is emptied once, and the incoming rows come before the
// outgoing ones.
Sequence PanelFriends::CouFillRequests(std::vector<Member> incoming, std::vector<Member> outgoing) {
  Empty(*transformContainerFriendRequest);
  for (const Member& member : incoming) {
    Instantiate(prefabButtonIncomingIncomingFriendRequest, {.parent = transformContainerFriendRequest, .active = true})
        .Setup(member);
    co_await NextFrame();
  }
  for (const Member& member : outgoing) {
    Instantiate(prefabButtonOutgoingFriendRequest, {.parent = transformContainerFriendRequest, .active = true})
        .Setup(member);
    co_await NextFrame();
  }
}

void PanelFriends::RequestsSeen() {
  // Stores the present count as seen, so the refresh that follows finds nothing new and hides the
  // badge.
  Prefs().SetInt(kPreviousRequests, static_cast<int>(FriendsRequest::Instance->GetAllIncomingFriendRequest().size()));
  RefreshAll();
}

void PanelFriends::SendFriendRequest() {
  // A missing field counts as an empty nickname and so ends in the notice that it is too short.
  const std::string nickname = inputFieldNickname ? inputFieldNickname->Text() : std::string();
  if (Characters(nickname) < kShortestNickname) {
    PanelInformation::Instance->ShowInformation(localizedStringFriendNickNameTooShort.Get());
    return;
  }
  AddFriend(nickname);
}

Task<> PanelFriends::AddFriend(std::string nickname) {
  const bool sent = co_await FriendsManager::Instance->SendFriendRequestUsingPlayerName(nickname);
  // A refusal has already been shown by the manager. The check for destruction comes before any
  // member is read.
  if (!sent || IsDestroyed()) co_return;
  PanelInformation::Instance->ShowInformation(localizedStringFriendRequestSend.Format(ShownName(nickname)));
  // Cleared only after success, so a refused nickname stays in the field to be corrected.
  if (inputFieldNickname) inputFieldNickname->SetText("");
  RefreshAll();
}

}  // namespace varnokast
