#include "support/friends.h"

#include "platform/online/client/friends_service.h"

namespace varnokast {

void MakeFriends(Rig& rig, const HomePlayer& a, const HomePlayer& b) {
  On(*a.runtime);
  Await(rig, FriendsService::Current().AddFriendByName(b.name));
  On(*b.runtime);
  Await(rig, FriendsService::Current().AddFriendByName(a.name));
  rig.Step(2);
}

}  // namespace varnokast
