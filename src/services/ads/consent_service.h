#pragma once

namespace services {

class ConsentService {
 public:
  virtual ~ConsentService() = default;

  // Consent has been given, or is not needed.
  virtual bool CanRequestAds() const = 0;
};

// House ads learn nothing about the player, so there is nothing to consent to.
class LocalConsent : public ConsentService {
 public:
  static LocalConsent& Get();

  bool CanRequestAds() const override { return canRequestAds; }

  bool canRequestAds = true;  // for tests
};

ConsentService& GetConsent();

}  // namespace services
