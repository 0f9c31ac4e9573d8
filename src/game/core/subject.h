#pragma once

#include <any>

#include "platform/scene/component.h"

namespace varnokast {

class IObserver {
 public:
  /// `flag` holds a value of some enumeration, or nothing when a subject replays before its first notification.
  virtual void UpdateFromSubject(const std::any& flag) = 0;

 protected:
  ~IObserver() = default;
};

/// Tells its observers a flag, in the order in which they subscribed.
class Subject : public Component {
 public:
  bool notifyLastFlagToNewObserver = false;

  virtual void SuscribeObserver(Ref<IObserver> observer);
  /// Removes one of its subscriptions.
  virtual void UnsuscribeObserver(Ref<IObserver> observer);
  virtual void NotifyToObservers(std::any flag);

 protected:
  Subject() = default;

 private:
  std::any lastFlag;
  std::vector<Ref<IObserver>> listObservers;

  AUTHORED(Subject, Component, (notifyLastFlagToNewObserver))
};

}  // namespace varnokast
