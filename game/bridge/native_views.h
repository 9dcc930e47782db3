#pragma once
// What the message receiver hands native messages on to. The advertisement
// views, the lucky-bag operate component and the privacy scene implement
// these next to engine::Component; the receiver finds the one in the loaded
// scenes when a message arrives, so a scene without one simply has none.
#include <string>

class OperateEventTarget {
 public:
  virtual ~OperateEventTarget() = default;
  // "Lucky bag rain" or "Random props", as the native layer sent it.
  virtual void AcceptOperate(const std::string& type) = 0;
};

class NativeAdView {
 public:
  virtual ~NativeAdView() = default;
  // The advertisement record as native JSON; the view reports a text that
  // gives no record ("原生加载失败").
  virtual void ShowNativeAd(const std::string& json) = 0;
  // Closes the view without reporting the close to the native layer.
  virtual void HideNativeAd() = 0;
};

class IconNativeAdView {
 public:
  virtual ~IconNativeAdView() = default;
  virtual void ShowIconAd(const std::string& json) = 0;  // reports "原生ICON加载失败" for no record
  virtual void HideIconAd() = 0;
  virtual void SetGroupActive(bool active) = 0;  // the view's root Icon_NativeGroup
};

class AdMaskView {
 public:
  virtual ~AdMaskView() = default;
  virtual void Show(const std::string& text) = 0;
};

class PrivacySceneView {
 public:
  virtual ~PrivacySceneView() = default;
  virtual void openGame() = 0;
  virtual void showPPScene() = 0;
};
