#pragma once

#include "game/core/scriptable_value.h"
#include "platform/base/curve.h"
#include "platform/base/geometry.h"
#include "platform/scene/component.h"

namespace varnokast {

class Camera;
class LinkConversationPosition;
class SOConversation;
class UiGroup;
class UiImage;
class UiText;
struct Finger;
struct WrapperMessage;

/// Shows a conversation line by line in a board that floats in front of the camera above the speaker: picture, name,
/// the line typed out with a voice, and a dashed line down to whoever speaks. A tap completes the line being typed, and
/// the next tap goes on.
class ConversationTextPopup : public Component {
 public:
  static constexpr float kDistanceInFrontOfCamera = 12;  ///< metres
  static constexpr float kHeightAboveSpeaker = 1.5f;  ///< metres, towards the top of the screen
  static constexpr float kSecondsBeforeAutomaticPass = 1.5f;

  Ref<SOConversation> soConversation;
  Ref<ScriptableValueVector3> svActualCameraPositionTarget;
  Ref<UiText> textMessages;
  Ref<UiText> textMessageCharacterName;
  Ref<UiImage> imageCharacter;
  /// Shown while a tap may go on.
  Ref<SceneObject> transformImageContinueConversation;
  float readSpeed = 0.1f;  ///< seconds a character
  Ref<Camera> refCamera;
  Ref<UiGroup> canvasGroup;
  Curve acOpenScale;
  Curve acOpenTransparency;
  float animationTime = 0.25f;  ///< seconds
  float actualAnimationTime = 0;  ///< 0 when closed, `animationTime` when open
  bool readNextMessage = true;
  int currentIndexMessage = 0;  ///< of the next line
  bool completeCurrentMessage = false;
  Ref<LinkConversationPosition> refLinkConversationPosition;
  float offsetAnimation = 0;  ///< of the dashes, in patterns
  Plane refPlaneCameraPosition;
  Plane refPlaneTransform;
  Ray rayCharacterToCamera;
  bool drawLine = false;

  /// Starts from its first line, with every line's condition cleared.
  void SetPopupMessages(Ref<SOConversation> conversation);
  /// Closes it at once, raising only the conversation's end, and leaves cinematic mode.
  void EndConversationInmediatly();
  void DrawLine();
  void SetPositionAndRotationOfCamera();

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override { DrawLine(); }
  void OnFingerTap(const Finger& finger);

  Sequence CouReadMessages();
  Sequence CouSetupMessage(WrapperMessage message);
  Sequence CouTypeMessage(WrapperMessage message);
  Sequence CouGoOn(WrapperMessage message);
  Sequence CouPlaceWhile(std::function<bool()> condition);
  Sequence CouPlaceFor(float seconds);
  Sequence CouOpen();
  Sequence CouClose();
  Sequence CouAnimateContinue();
  Sequence CouSkip();
  void Look();
  void ShowContinue(bool show);
  /// Where the speaker stands, if the line's anchor is there.
  std::optional<Vec3> Speaker() const;

  std::u32string typed;

  AUTHORED(ConversationTextPopup, Component,
           (soConversation, svActualCameraPositionTarget, textMessages, textMessageCharacterName, imageCharacter,
            transformImageContinueConversation, readSpeed, canvasGroup, acOpenScale, acOpenTransparency, animationTime))
};

}  // namespace varnokast
