/*
 * Plays a conversation line by line in a popup that floats before the camera, then raises the end
 * event and destroys itself. SetPopupMessages must come first; OnStart then runs CouReadMessages,
 * which for each line waits for its condition, sets up, opens, types, waits and closes. Taps steer
 * it only through completeCurrentMessage and readNextMessage, which the sequences poll.
 * actualAnimationTime holds how far the popup is open. A skip stops all of this and runs CouSkip
 * instead.
 */
#include "game/campaign/conversations/conversation_text_popup.h"

#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/battle_ui/sound/canvas_sound_manager.h"
#include "game/campaign/actors/unit_give_control.h"
#include "game/campaign/cinematics/cinematic_mode.h"
#include "game/campaign/conversations/link_conversation_position.h"
#include "game/campaign/conversations/so_conversation.h"
#include "game/units/catalogue/dictionary_so_unit_type.h"
#include "game/units/catalogue/so_unit_battle.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "game/units/entity/unit.h"
#include "game/world/team_color.h"
#include "platform/input/touches.h"
#include "platform/render/camera.h"
#include "platform/render/shapes/shapes.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace varnokast {
namespace {

std::u32string Characters(std::string_view text) {
  std::u32string characters;
  for (size_t index = 0; index < text.size();) {
    const auto lead = static_cast<unsigned char>(text[index]);
    // The lead byte gives the length of the UTF-8 sequence, and the mask keeps its payload bits.
    // For C3 A9 the length is 2 and the mask 1F, so 3 shifted by 6 and joined with 29 makes E9.
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int next = 1; next < length && index + next < text.size(); ++next) {
      point = (point << 6) | (static_cast<unsigned char>(text[index + next]) & 0x3F);
    }
    characters.push_back(point);
    index += length;
  }
  return characters;
}

/// The colour of the team whose seat speaks, for the speaker's picture; none when that seat has no player.
std::optional<UiColor> ColourOfSeat(uint8_t seat) {
  if (!DictionaryConnectionPlayers::Instance || !TeamColor::Instance) return std::nullopt;
  for (const auto& [login, player] : DictionaryConnectionPlayers::Instance->DictionaryPlayerIdLoginPlayerObjects()) {
    if (player->PlayerIdCount == seat) return UiColor(TeamColor::Instance->GetTeamColorOfPlayerIdLogin(login));
  }
  return std::nullopt;
}

bool IsWhiteSpace(char32_t character) {
  return character == U' ' || character == U'\t' || character == U'\n' || character == U'\r' || character == 0xA0;
}

}  // namespace

void ConversationTextPopup::SetPopupMessages(Ref<SOConversation> conversation) {
  soConversation = std::move(conversation);
  currentIndexMessage = 0;
  for (const WrapperMessage& message : soConversation->ArrayWrapperMessages()) {
    // Cleared when the popup is given its lines, so a value left true by an earlier run does not
    // show a line too soon. One set later, while other lines are shown, still counts.
    if (message.svConditionToShowMessage) message.svConditionToShowMessage->SetValue(false);
  }
}

void ConversationTextPopup::OnStart() {
  refPlaneCameraPosition = {};
  refPlaneTransform = {};
  rayCharacterToCamera = {};
  refCamera = Camera::Main();
  ShowContinue(false);
  Look();
  StartSequence(CouReadMessages());
}

// Every tap moves the conversation on, and none of them reaches the map beneath to order the units there.
void ConversationTextPopup::OnEnable() { Touches::Current().HoldTaps({this, &ConversationTextPopup::OnFingerTap}); }

void ConversationTextPopup::OnDisable() { Touches::Current().ReleaseTaps(this); }

void ConversationTextPopup::OnFingerTap(const Finger& /*finger*/) {
  // A tap while the line is being typed asks for all of it, and one after that asks for the next.
  if (completeCurrentMessage) {
    readNextMessage = true;
  } else {
    completeCurrentMessage = true;
  }
}

Sequence ConversationTextPopup::CouReadMessages() {
  const SOConversation& conversation = *soConversation;
  if (conversation.EnableCinematicMode()) {
    if (const Ref<CinematicMode> mode = CinematicMode::Instance) mode->EnableCinematicMode(conversation.CanBeSkiped());
  }
  co_await Seconds(1);

  while (currentIndexMessage < std::ssize(conversation.ArrayWrapperMessages())) {
    const WrapperMessage& message = conversation.ArrayWrapperMessages()[currentIndexMessage];
    if (const Ref<ScriptableValueBool> condition = message.svConditionToShowMessage) {
      co_await CouPlaceWhile([condition] { return !condition->Value(); });
      // Used up here, so another line on the same condition waits for it to be set again.
      condition->SetValue(false);
    }
    co_await Seconds(message.delaySecondsToShowMessage);
    co_await CouSetupMessage(message);
    co_await CouTypeMessage(message);

    // A line that typed itself out without a tap needs this, or the next tap would only complete
    // it again.
    completeCurrentMessage = true;
    ++currentIndexMessage;
    if (textMessages) textMessages->visibleCharacters = UiText::kAllCharacters;
    ShowContinue(true);
    if (message.seMessageConversationShowed) message.seMessageConversationShowed->ExecuteEvent();
    StartSequence(CouAnimateContinue());

    co_await CouGoOn(message);
    ShowContinue(false);
    drawLine = false;
    co_await CouClose();
  }

  // CouGoOn leaves readNextMessage true, so after a line this passes at once; only a conversation
  // without lines waits here.
  co_await CouPlaceWhile([this] { return !readNextMessage; });
  if (conversation.seConversationEnds) conversation.seConversationEnds->ExecuteEvent();
  if (conversation.EnableCinematicMode()) {
    if (const Ref<CinematicMode> mode = CinematicMode::Instance) mode->DisableCinematicMode();
  }
  co_await CouClose();
  Destroy(GetObject());
}

Sequence ConversationTextPopup::CouSetupMessage(WrapperMessage message) {
  completeCurrentMessage = false;
  readNextMessage = false;
  refLinkConversationPosition = {};
  if (message.sOLinkConversationPosition) {
    if (const Ref<DictionarySOLinkConversationPosition> anchors = DictionarySOLinkConversationPosition::Instance) {
      refLinkConversationPosition = (*anchors)[*message.sOLinkConversationPosition];
    }
  }
  // The line is still played without an anchor: SetPositionAndRotationOfCamera puts it straight
  // ahead and DrawLine draws nothing.
  if (!refLinkConversationPosition) {
    LogWarning("Line {} of {} has no anchor on the map", currentIndexMessage, soConversation->ContentId());
  }

  Ref<SOUnitCreateCost> cost;
  if (message.characterSoUnitType && DictionarySOUnitType::Instance) {
    cost = DictionarySOUnitType::Instance->GetSOUnitCreateCost(
        static_cast<uint8_t>(soConversation->PlayerIdCountOwnerConversation()), *message.characterSoUnitType);
  }
  if (textMessageCharacterName) {
    textMessageCharacterName->SetText(
        fmt::format("<color=#{}>{}", message.colorCharacterName.ToHex(), message.localizedUnitName.Get()));
  }
  if (imageCharacter) {
    // Whoever speaks wears the colour of the unit that the anchor follows, else that of the conversation's seat.
    uint8_t seat = ToUnderlying(soConversation->PlayerIdCountOwnerConversation());
    if (refLinkConversationPosition && refLinkConversationPosition->refUnitGiveControl) {
      seat = ToUnderlying(refLinkConversationPosition->refUnitGiveControl->PlayerIdCountOwner());
    }
    imageCharacter->teamColor = ColourOfSeat(seat);
    // The line's own picture wins, then that of the seat's unit; with neither, the picture already
    // there stays.
    if (message.spriteCharacter) {
      imageCharacter->sprite = message.spriteCharacter;
    } else if (cost && cost->prefabUnit) {
      imageCharacter->sprite = cost->prefabUnit->SoUnitBattle().spriteUnitType;
    }
  }
  // Decoded so that one index serves both visibleCharacters and the character whose sound is
  // played; bytes would not match beyond ASCII.
  typed = Characters(message.localizedMessage.Get());
  if (textMessages) {
    textMessages->SetText(message.localizedMessage);
    textMessages->visibleCharacters = 0;
  }
  // CouOpen does not place the popup, so it has to be in position before opening.
  SetPositionAndRotationOfCamera();
  co_await CouOpen();
}

Sequence ConversationTextPopup::CouTypeMessage(WrapperMessage message) {
  drawLine = true;
  const int count = static_cast<int>(typed.size());
  // The index counts the characters shown, and typed[index] is the next to appear. For a line of 2
  // characters it runs 0, 1, 2, so there are three waits, and the last step has no sound.
  for (int index = 0;; ++index) {
    if (textMessages) textMessages->visibleCharacters = index;
    co_await CouPlaceFor(readSpeed);
    if (message.soundContainer && index < count && !IsWhiteSpace(typed[index])) {
      if (const Ref<CanvasSoundManager> sounds = CanvasSoundManager::Instance) {
        sounds->PlayCanvasSound(message.soundContainer);
      }
    }
    if (completeCurrentMessage || readNextMessage) {
      if (textMessages) textMessages->visibleCharacters = UiText::kAllCharacters;
      // Taps that pile up within one wait are dropped here, so a quick double tap completes the
      // line but does not skip past it.
      readNextMessage = false;
      break;
    }
    if (index + 1 > count) break;
  }
}

Sequence ConversationTextPopup::CouGoOn(WrapperMessage message) {
  if (message.automaticPassToNextMessage) {
    float waited = 0;
    while (waited < kSecondsBeforeAutomaticPass && !readNextMessage) {
      SetPositionAndRotationOfCamera();
      co_await NextFrame();
      waited += Time::Delta();
    }
    // Set even when the time ran out, since the end of CouReadMessages waits for it.
    readNextMessage = true;
  } else {
    co_await CouPlaceWhile([this] { return !readNextMessage; });
  }
}

Sequence ConversationTextPopup::CouPlaceWhile(std::function<bool()> condition) {
  while (condition()) {
    SetPositionAndRotationOfCamera();
    co_await NextFrame();
  }
}

Sequence ConversationTextPopup::CouPlaceFor(float seconds) {
  // Waits whole frames: 0.04 seconds at 0.016 a frame takes 3 frames, or 0.048, and the surplus is
  // not carried into the next wait. Zero seconds returns without giving up a frame.
  for (float waited = 0; waited < seconds; waited += Time::Delta()) {
    SetPositionAndRotationOfCamera();
    co_await NextFrame();
  }
}

Sequence ConversationTextPopup::CouOpen() {
  while (actualAnimationTime < animationTime) {
    actualAnimationTime = std::min(actualAnimationTime + Time::Delta(), animationTime);
    Look();
    co_await NextFrame();
  }
}

Sequence ConversationTextPopup::CouClose() {
  while (actualAnimationTime > 0) {
    // Starts from the present time, so a popup skipped when 0.2 seconds open needs 0.2 seconds to
    // close; the clamp ends it exactly at 0.
    actualAnimationTime = std::max(actualAnimationTime - Time::Delta(), 0.0f);
    Look();
    co_await NextFrame();
  }
}

void ConversationTextPopup::Look() {
  // An animationTime of 0 counts as fully open, which avoids dividing by zero.
  const float progress = animationTime > 0 ? actualAnimationTime / animationTime : 1;
  GetObject().SetLocalScale(Vec3(acOpenScale.Evaluate(progress)));
  if (canvasGroup) canvasGroup->alpha = acOpenTransparency.Evaluate(progress);
}

void ConversationTextPopup::ShowContinue(bool show) {
  if (transformImageContinueConversation) transformImageContinueConversation->SetActive(show);
}

Sequence ConversationTextPopup::CouAnimateContinue() {
  while (transformImageContinueConversation && transformImageContinueConversation->IsActiveSelf()) {
    co_await PunchScale(*transformImageContinueConversation, 0.25f, 0.25f, 3, 1);
    co_await Seconds(1);
  }
}

void ConversationTextPopup::EndConversationInmediatly() {
  // Stopped first, or CouReadMessages would go on beside CouSkip and raise the end event as well.
  StopAllSequences();
  StartSequence(CouSkip());
}

Sequence ConversationTextPopup::CouSkip() {
  ShowContinue(false);
  drawLine = false;
  if (actualAnimationTime > 0) co_await CouClose();
  // Raised after the closing, so a second skip that restarts CouSkip meanwhile does not raise it
  // twice.
  if (soConversation && soConversation->seConversationEnds) soConversation->seConversationEnds->ExecuteEvent();
  // Whether or not the conversation entered it: a skip always comes from the cinematic screen.
  if (const Ref<CinematicMode> mode = CinematicMode::Instance) mode->DisableCinematicMode();
  Destroy(GetObject());
}

std::optional<Vec3> ConversationTextPopup::Speaker() const {
  if (!refLinkConversationPosition) return std::nullopt;
  return refLinkConversationPosition->Position();
}

void ConversationTextPopup::SetPositionAndRotationOfCamera() {
  if (!refCamera) refCamera = Camera::Main();
  if (!refCamera) return;
  const SceneObject& camera = refCamera->GetObject();
  const Vec3 forward = Normalized(camera.Forward());
  refPlaneCameraPosition = Plane::Through(camera.Position() + forward * kDistanceInFrontOfCamera, forward);

  // A line whose speaker cannot be found is shown straight ahead, and leaves the camera where it is.
  const std::optional<Vec3> speaker = Speaker();
  const Vec3 point = speaker.value_or(camera.Position() + forward * kDistanceInFrontOfCamera);
  // Drops the point squarely onto the plane by taking off its signed distance along the unit
  // normal. With normal (0, 0, 1), plane distance -10 and a point at (3, 2, 25), the signed
  // distance is 15 and the result (3, 2, 10).
  const Vec3 onPlane = point - refPlaneCameraPosition.normal *
                                   (Dot(refPlaneCameraPosition.normal, point) + refPlaneCameraPosition.distance);
  // The cross product is at right angles to forward, so the lift stays in the plane.
  GetObject().SetPosition(onPlane + Cross(forward, kRight) * kHeightAboveSpeaker);
  GetObject().SetRotation(LookRotation(forward));
  if (speaker && svActualCameraPositionTarget) svActualCameraPositionTarget->SetValue(*speaker);
}

void ConversationTextPopup::DrawLine() {
  if (!drawLine || !refLinkConversationPosition || !refCamera) return;
  offsetAnimation = Repeat(offsetAnimation + 0.5f * Time::Delta(), 1);

  SceneObject& popup = GetObject();
  refPlaneTransform = Plane::Through(popup.Position(), Normalized(popup.Forward()));
  const Vec3 speaker = refLinkConversationPosition->Position() + kUp * refLinkConversationPosition->PositionOffsetY();
  // Where the ray from the speaker to the camera pierces the popup's plane lies the point that
  // covers the speaker as the camera sees it; the line starts there.
  rayCharacterToCamera = {speaker, Normalized(refCamera->Position() - speaker)};
  const Vec3 pierced = rayCharacterToCamera.At(refPlaneTransform.DistanceAlong(rayCharacterToCamera));

  // The pen draws on a flat XY, which it lifts along its Y: turn that onto the popup's face, lifted towards the camera.
  const Mat4 frame = Compose(popup.Position(), popup.Rotation());
  // A pen point (2, 3) lifted by h is (2, h, 3), and becomes (2, 3, -h) on the popup. The popup
  // looks the same way as the camera, so -h is towards the camera.
  Mat4 face(1);
  face[1] = Vec4(0, 0, -1, 0);
  face[2] = Vec4(0, 1, 0, 0);
  const Mat4 toLocal = glm::inverse(frame);
  // Both ends lie in the popup's plane, so their local z is 0 and dropping it loses nothing. The
  // frame leaves out the popup's scale, so opening does not shrink the line.
  const Vec3 from = TransformPoint(toLocal, pierced);
  const Vec3 to = TransformPoint(toLocal, popup.Position());
  const Pen pen{.color = Color{1, 0.98f, 0.98f, canvasGroup ? canvasGroup->alpha : 1},
                .thickness = 0.05f,
                .dashes = Dashes{.length = 0.5f, .spacing = 0.05f, .offset = offsetAnimation},
                .placement = frame * face};
  pen.Line({from.x, from.y}, {to.x, to.y});
}

}  // namespace varnokast
