/*
 * Passes flags to a list of observers and remembers the last one, so that late subscribers can be
 * given it.
 */
#include "game/core/subject.h"

namespace varnokast {

void Subject::SuscribeObserver(Ref<IObserver> observer) {
  listObservers.push_back(observer);
  if (notifyLastFlagToNewObserver) observer->UpdateFromSubject(lastFlag);
}

void Subject::UnsuscribeObserver(Ref<IObserver> observer) {
  const auto first = std::find(listObservers.begin(), listObservers.end(), observer);
  if (first != listObservers.end()) listObservers.erase(first);
}

void Subject::NotifyToObservers(std::any flag) {
  // Runs over a copy, because an observer may subscribe or unsubscribe during its update, which
  // would invalidate the iteration.
  for (const Ref<IObserver>& observer : std::vector(listObservers)) {
    if (observer) observer->UpdateFromSubject(flag);
  }
  lastFlag = std::move(flag);
}

}  // namespace varnokast
