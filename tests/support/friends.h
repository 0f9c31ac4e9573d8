#pragma once

#include <string>

#include "platform/scene/coroutine.h"
#include "support/rig.h"

namespace varnokast {

/// A phone on the home screen, and who it is signed in as.
struct HomePlayer {
  Runtime* runtime = nullptr;
  std::string id;
  std::string name;
};

/// Starts a phone with that profile and steps until it shows the home screen, signed in.
HomePlayer AtHome(Rig& rig, const std::string& profile);

/// Steps the rig until the task has ended, in whichever runtime it runs.
template <class T>
void Await(Rig& rig, Task<T> task) {
  rig.RunUntil([&] { return task.Done(); });
}

/// Each asks for the other by name, which makes them friends, and both have heard of it before this returns.
void MakeFriends(Rig& rig, const HomePlayer& a, const HomePlayer& b);

}  // namespace varnokast
