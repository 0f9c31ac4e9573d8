/*
 * Declares the rows of the friends screen, one class for each kind of list entry. The base keeps
 * the member and shows the name, and each derived row adds the buttons that fit its list. A row
 * has to be given its member through Setup before its buttons are used, since they act on the
 * stored copy.
 */
#pragma once

#include "platform/localization/localized_text.h"
#include "platform/online/protocol/friends.h"
#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace varnokast {

class UiImage;
class UiText;

/// A row of one of the friends screen's lists, showing one member.
class FriendRow : public Component {
 public:
  Ref<UiText> textFriendName;
  // A copy taken in Setup; it does not follow later changes in the service's lists.
  Member refMember;

  // An override has to call this one too, or refMember stays empty and the buttons act on no one.
  virtual void Setup(const Member& member);

  AUTHORED(FriendRow, Component, (textFriendName))
};

class ButtonFriend : public FriendRow {
 public:
  Ref<UiImage> imageConectionStatus;
  /// One for each availability, Unknown to Offline.
  std::vector<Sprite> arraySpritesConnectionStatus;
  Ref<UiText> textConnectionStatus;
  /// The name of each availability, in the same order.
  std::vector<LocalizedText> arrayTextsConnectionStatus;

  void Setup(const Member& member) override;
  void ButtonRemoveFriend();
  void ButtonBlockFriend();
  void ButtonInviteToParty();
  void ButtonInviteToPvp();

 private:
  void LeavePartyWith(const std::string& playerId);

  AUTHORED(ButtonFriend, FriendRow,
           (imageConectionStatus, arraySpritesConnectionStatus, textConnectionStatus, arrayTextsConnectionStatus,
            ButtonRemoveFriend, ButtonBlockFriend, ButtonInviteToParty, ButtonInviteToPvp))
};

class ButtonFriendBlocked : public FriendRow {
 public:
  void ButtonUnblockFriend();

  AUTHORED(ButtonFriendBlocked, FriendRow, (ButtonUnblockFriend))
};

class ButtonIncomingFriendRequest : public FriendRow {
 public:
  void ButtonAcceptRequest();
  void ButtonDeleteRequest();

 private:
  // Both take their string by value, so that it outlives the row while the service answers.
  Task<> Accept(std::string name);
  Task<> Delete(std::string playerId);

  AUTHORED(ButtonIncomingFriendRequest, FriendRow, (ButtonAcceptRequest, ButtonDeleteRequest))
};

class ButtonOutgoingFriendRequest : public FriendRow {
 public:
  void ButtonDeleteRequest();

 private:
  Task<> Delete(std::string playerId);

  AUTHORED(ButtonOutgoingFriendRequest, FriendRow, (ButtonDeleteRequest))
};

}  // namespace varnokast
