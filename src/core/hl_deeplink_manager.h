#pragma once

#include "core/singleton_component.h"

namespace Harlune {

// Notes the query of the link that the app was opened with, and announces it.
class HLDeeplinkManager : public SingletonComponent<HLDeeplinkManager> {
 public:
  static constexpr char LOG_TAG[] = "[Deeplink] ";

  void OnDeepLinkActivated(const std::string& url);
  const std::string& DeepLinkURL() const { return m_deepLinkURL; }

  bool IsProcessed = false;
  std::string DeepLinkFeatures;  // of the last link that had a query

 private:
  void InitSingleton() override;

  std::string m_deepLinkURL = "[none]";
};

}  // namespace Harlune
