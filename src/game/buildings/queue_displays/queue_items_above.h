#pragma once

// What a building's queue display holds. An item counts down by itself and goes on only when the server has.

#include "platform/scene/component.h"

namespace varnokast {

class BuildingQueuesHandle;
class SOTechnology;
class SOUnitCreateCost;
class UiImage;
class UiText;

/// One kind of unit. It is inactive while none is queued.
class BuildingQueueUnitsAbove : public Component {
 public:
  bool CanContinueWithQueue = false;

  void Setup(BuildingQueuesHandle& queues, SOUnitCreateCost& cost);
  void UpdateQuantityInQueue(uint8_t quantity);
  uint8_t Quantity() const { return actualQuantityUnitsInQueue; }
  /// Seconds until its last unit is done.
  float GetTotalTimeQueue() const;

  void RemoveUnitFromQueue();
  void RemoveAllUnitFromQueue();

 private:
  void OnEnable() override;
  Sequence CouQueue();
  Sequence CouFeedbackPopulation();

  Ref<UiText> textQuantityUnitsInQueue;
  Ref<UiImage> imageTimeQueue;
  Ref<UiImage> imageIconUnitCreationCost;

  Ref<BuildingQueuesHandle> refBuildingQueuesHandle;
  Ref<SOUnitCreateCost> soUnitCreateCost;
  uint8_t actualQuantityUnitsInQueue = 0;
  SequenceHandle countdown;
  SequenceHandle feedbackPopulation;

  AUTHORED(BuildingQueueUnitsAbove, Component,
           (textQuantityUnitsInQueue, imageTimeQueue, imageIconUnitCreationCost, RemoveUnitFromQueue,
            RemoveAllUnitFromQueue))
};

class BuildingQueueTechnologyAbove : public Component {
 public:
  void Setup(BuildingQueuesHandle& queues, SOTechnology& technology);
  /// Starts the count-down, unless it has been started.
  void StartQueue();
  void RemoveTechnologyFromQueue();

 private:
  Ref<UiImage> imageTimeQueue;
  Ref<UiImage> imageIconTechnology;

  Ref<BuildingQueuesHandle> refBuildingQueuesHandle;
  Ref<SOTechnology> soTechnology;
  bool started = false;

  AUTHORED(BuildingQueueTechnologyAbove, Component,
           (imageTimeQueue, imageIconTechnology, StartQueue, RemoveTechnologyFromQueue))
};

/// Empties the image's fill over that time.
Sequence CouCountDown(Ref<UiImage> image, float seconds);

}  // namespace varnokast
