#pragma once

#include "core/records/phase_data.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/collider.h"

namespace Harlune::Purrloop {

// The payload of PL_EventID::OnStartDragging. A drop on a cat posts nothing.
enum class DraggingState { Starting, Dragging, Ending };

// A tile of the board: locked, ready to be dragged onto a cat, or spent while a cat plays its instrument.
class InstrumentController : public Component {
 public:
  struct View {
    Collider& collider;
    unsigned charMask;  // the layers of the cats
    float radius;       // within which the dragged tile finds a cat
    Object& active;     // what is dragged: a background whose first child is the icon
    Object& previewBg;
    SpriteRenderer& inactive;
    SpriteRenderer& locked;
  };

  explicit InstrumentController(const View& view);

  void Init(const InstrumentData& data, const Camera& mainCam);
  void Reactive();  // the instrument has left its cat
  // A tile that is not part of the previewed combo fades out for a moment.
  void OnPreview(bool isOn);
  void OnUnlockedInstrument();

  void CheckRaycastHitChar();
  void RemoveOldColliderRaycasting();
  void AddNewColliderRaycasting(Collider& newCollider);
  Vec3 WorldMousePosition(Vec2 inputPosition) const { return m_mainCam->ScreenToWorld(inputPosition); }

  const InstrumentData& Data() const { return *m_data; }
  bool IsActive() const { return m_isActive; }  // on the board, and not on a cat

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnTouchDown(const Touch& touch);
  void OnTouchHeld(const Touch& touch);
  void OnTouchUp();
  void OfferUnlock();
  void ResetPlace();
  void SetSortingOrder(int order);
  Routine FadeOutAndIn(SpriteRenderer* sprite);

  unsigned m_charMask;
  float m_radius;
  Object& m_objActive;
  Object& m_objPreviewBg;
  SpriteRenderer& m_objInactive;
  SpriteRenderer& m_objLocked;
  SpriteRenderer& m_bgSprite;
  SpriteRenderer& m_iconSprite;
  bool m_isActive = true;
  const Camera* m_mainCam = nullptr;
  const InstrumentData* m_data = nullptr;
  bool m_isDragging = false;
  Vec3 m_offsetDrag{0};                      // from the finger to the tile
  Collider* m_colliderRaycasting = nullptr;  // of the cat under the dragged tile
};

// Also the payload of PL_EventID::OnPreviewCombo.
using Tiles = std::vector<InstrumentController*>;

}  // namespace Harlune::Purrloop
