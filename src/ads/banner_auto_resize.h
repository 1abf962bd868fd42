#pragma once

#include "core/prelude.h"
#include "engine/ui/canvas.h"

namespace Harlune {

// The board fitter: owns a screen's play board and the two strips reserved for ads above and below it.
//
//   Object& canvas = kit::ScreenCanvas(root, "HUD");
//   UIBannerAutoResize& fitter = UIBannerAutoResize::AddTo(canvas);
//   BuildHud(fitter.Board());    // anchor the HUD to the board's edges
//   view.botAds = &fitter.BottomAd();
//
// No banner is ever drawn, so both strips are of height 0 and the board is the whole canvas: 1080 x 1920 on 9:16,
// 1080 x 2400 on 9:20, 1440 x 1920 on 3:4. The fitter moves and scales nothing in the world. BottomAd's origin is its
// top edge, which lies on the bottom edge of the view on every shape. A stage that lifts its content by half of
// (orthographic size + that world y) is therefore not lifted, and has to reach all edges of the screen by itself.
class UIBannerAutoResize : public Component {
 public:
  struct View {
    Canvas& mainCanvas;
    Object& boardResizer;  // stretches over its parent, less the strips
    Object& topAd;
    Object& bottomAd;
    Object* topSafeArea = nullptr;  // a filler above the top strip
  };

  explicit UIBannerAutoResize(const View& view, bool isAutoResize = true, bool isMREC = false);
  // Adds "Board", "Top ad" and "Bottom ad" to `parent`, a screen canvas or a panel that fills one, and the fitter.
  static UIBannerAutoResize& AddTo(Object& parent, bool isAutoResize = true);

  void ResizeBoard();
  // Sizes stay as they are, there being no banner to make room for.
  void DoResizeBoard(bool keepFullBoard, int bannerPosition, bool isMrec);

  Canvas& MainCanvas() const { return m_mainCanvas; }
  Object& Board() const { return m_boardResizer; }
  Object& TopAd() const { return m_topAd; }
  Object& BottomAd() const { return m_bottomAd; }

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnAdsStatusChange();

  bool m_isAutoResize;
  Canvas& m_mainCanvas;
  Object& m_boardResizer;
  Object& m_topAd;
  Object& m_bottomAd;
  Object* m_topSafeArea;
  bool m_isMREC;
};

}  // namespace Harlune
