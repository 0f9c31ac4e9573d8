#pragma once

#include "game/core/panels/panel_ui.h"
#include "platform/localization/localized_text.h"
#include "platform/online/protocol/friends.h"

namespace varnokast {

class ButtonFriend;
class ButtonFriendBlocked;
class ButtonIncomingFriendRequest;
class ButtonOutgoingFriendRequest;
class UiText;
class UiTextField;
class UiToggle;
class UiToggleGroup;

/// The friends screen: friends with their presence, blocked players, and the requests received and sent, one tab of
/// rows each, with the field that asks for a friend by name and the badge of requests not yet seen.
class PanelFriends : public PanelUI<PanelFriends> {
 public:
  Ref<ButtonFriend> prefabButtonFriend;
  Ref<SceneObject> transformContainerFriends;
  Ref<ButtonFriendBlocked> prefabButtonFriendBlocked;
  Ref<SceneObject> transformContainerFriendsBlocked;
  Ref<ButtonIncomingFriendRequest> prefabButtonIncomingIncomingFriendRequest;
  Ref<ButtonOutgoingFriendRequest> prefabButtonOutgoingFriendRequest;
  Ref<SceneObject> transformContainerFriendRequest;
  Ref<UiToggleGroup> toggleGroup;
  Ref<UiToggle> toggleFriendList;
  Ref<UiTextField> inputFieldNickname;
  Ref<SceneObject> goQuantityNotificationsRequestsFriend;
  Ref<UiText> textQuantityNotificationsRequestsFriend;
  /// Takes the nickname.
  LocalizedText localizedStringFriendRequestSend;
  LocalizedText localizedStringFriendNickNameTooShort;

  /// Kept in the preference of the same name: how many requests the player had when he last looked at them.
  static int PreviousQuantityNotificationsRequestsFriend();

  /// Refills the lists of the tabs that are shown. A refresh stops the filling of the one before.
  void RefreshAll();
  void FillFriendList();
  void FillFriendBlockedList();
  void FillFriendRequestList();
  void SendFriendRequest();
  /// The badge shows the requests that came since the player last opened their tab.
  void RequestsSeen();

 private:
  void OnEnable() override;
  Task<> AddFriend(std::string nickname);
  template <class Row>
  Sequence CouFill(Ref<SceneObject> container, Ref<Row> prefab, std::vector<Member> members);
  Sequence CouFillRequests(std::vector<Member> incoming, std::vector<Member> outgoing);

  SequenceHandle fillingFriends;
  SequenceHandle fillingBlocked;
  SequenceHandle fillingRequests;

  AUTHORED(PanelFriends, PanelUI,
           (prefabButtonFriend, transformContainerFriends, prefabButtonFriendBlocked, transformContainerFriendsBlocked,
            prefabButtonIncomingIncomingFriendRequest, prefabButtonOutgoingFriendRequest,
            transformContainerFriendRequest, toggleGroup, toggleFriendList, inputFieldNickname,
            goQuantityNotificationsRequestsFriend, textQuantityNotificationsRequestsFriend,
            localizedStringFriendRequestSend, localizedStringFriendNickNameTooShort, RefreshAll, SendFriendRequest,
            RequestsSeen))
};

}  // namespace varnokast
