/*
 * Signs phones in and joins two of them as friends, switching the current runtime because the
 * services are reached through it.
 */
#include "support/friends.h"

#include "platform/online/client/authentication.h"
#include "platform/online/client/friends_service.h"
#include "support/home_screen.h"

namespace varnokast {

HomePlayer AtHome(Rig& rig, const std::string& profile) {
  HomePlayer player{&LaunchGame(rig, profile)};
  WaitForHome(rig);
  // Read after the wait for home, which is when the phone is signed in.
  player.id = Authentication::Current().PlayerId();
  player.name = Authentication::Current().PlayerName();
  return player;
}

void MakeFriends(Rig& rig, const HomePlayer& a, const HomePlayer& b) {
  On(*a.runtime);
  Await(rig, FriendsService::Current().AddFriendByName(b.name));
  On(*b.runtime);
  Await(rig, FriendsService::Current().AddFriendByName(a.name));
  rig.Step(2);
}

}  // namespace varnokast
