/*
 * Builds a board with an ad strip above and below it, and keeps both strips collapsed. AddTo
 * creates the groups and the component, OnStart applies the remote settings if automatic resizing
 * is on, and each AdsStatusChange event heard while enabled resets the layout.
 */
#include "ads/banner_auto_resize.h"

#include "core/events/event_dispatcher.h"
#include "core/game_manager.h"
#include "kit/layout.h"

namespace Harlune {

UIBannerAutoResize::UIBannerAutoResize(const View& view, bool isAutoResize, bool isMREC)
    : m_isAutoResize(isAutoResize),
      m_mainCanvas(view.mainCanvas),
      m_boardResizer(view.boardResizer),
      m_topAd(view.topAd),
      m_bottomAd(view.bottomAd),
      m_topSafeArea(view.topSafeArea),
      m_isMREC(isMREC) {}

UIBannerAutoResize& UIBannerAutoResize::AddTo(Object& parent, bool isAutoResize) {
  // The parent needs a Canvas that GetInParents can find, since the result is dereferenced at
  // once.
  const View view{.mainCanvas = *Handle(parent.GetInParents<Canvas>()),
                  .boardResizer = kit::Group(parent, "Board", kit::kFill),
                  .topAd = kit::Group(parent, "Top ad", {.anchor = kit::Anchor::TopBand}),
                  .bottomAd = kit::Group(parent, "Bottom ad", {.anchor = kit::Anchor::BottomBand})};
  return parent.Add<UIBannerAutoResize>(view, isAutoResize);
}

void UIBannerAutoResize::OnStart() {
  if (m_isAutoResize) ResizeBoard();
}

void UIBannerAutoResize::OnEnable() {
  RegisterListener(*this, HLEventID::AdsStatusChange, &UIBannerAutoResize::OnAdsStatusChange);
}

void UIBannerAutoResize::OnDisable() {
  // Undoes OnEnable's registration, so a disabled fitter leaves the layout alone and enabling it
  // again does not register it twice.
  RemoveListener(*this, HLEventID::AdsStatusChange, &UIBannerAutoResize::OnAdsStatusChange);
}

void UIBannerAutoResize::ResizeBoard() {
  const RemoteConfigDataModel& remote = GameManager::Instance().RemoteConfigData();
  DoResizeBoard(true, remote.BannerPosition, m_isMREC);
  // Optional: AddTo leaves this pointer null.
  if (m_topSafeArea) m_topSafeArea->SetActive(false);
  if (remote.BannerDisableDisplay) m_topAd.SetActive(false);
}

void UIBannerAutoResize::DoResizeBoard(bool /*keepFullBoard*/, int /*bannerPosition*/, bool isMrec) {
  m_isMREC = isMrec;
}

void UIBannerAutoResize::OnAdsStatusChange() {
  // The board stretches over its parent, so its size is a difference from the parent's: a height
  // of 0 means full height.
  m_boardResizer.position.y = m_boardResizer.size.y = 0;
  m_topAd.size = m_bottomAd.size = Vec2(0);
}

}  // namespace Harlune
