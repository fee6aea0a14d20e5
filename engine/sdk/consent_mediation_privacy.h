#pragma once
// Where the consent outcome goes on the ad side: the ad-mediation SDK's has-user-consent and
// do-not-sell switches. MediationPrivacy() is the sink the game uses; unless one was installed it
// is a RecordingMediationPrivacy, which keeps the last values (the desktop ad stand-in and tests
// read them there). A real mediation SDK installs its own. Main thread only.

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class MediationPrivacySink {
 public:
  virtual ~MediationPrivacySink() = default;
  virtual void SetHasUserConsent(bool hasUserConsent) = 0;
  virtual void SetDoNotSell(bool doNotSell) = 0;
};

class RecordingMediationPrivacy : public MediationPrivacySink {
 public:
  enum class Call { SetHasUserConsent, SetDoNotSell };
  struct Record {
    Call call;
    bool value;
    bool operator==(const Record&) const = default;
  };

  void SetHasUserConsent(bool hasUserConsent) override;
  void SetDoNotSell(bool doNotSell) override;

  // Unset until the first call.
  std::optional<bool> HasUserConsent() const { return hasUserConsent_; }
  std::optional<bool> DoNotSell() const { return doNotSell_; }
  const std::vector<Record>& Calls() const { return calls_; }

 private:
  std::optional<bool> hasUserConsent_;
  std::optional<bool> doNotSell_;
  std::vector<Record> calls_;
};

MediationPrivacySink& MediationPrivacy();
// Installs a sink and hands back the previous one; null puts a fresh recorder back.
std::unique_ptr<MediationPrivacySink> SetMediationPrivacy(
    std::unique_ptr<MediationPrivacySink> sink);

}  // namespace engine
