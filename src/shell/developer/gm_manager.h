#pragma once

#include "engine/ui/text_field.h"
#include "shell/popups/ui_pop_up.h"

namespace Harlune {

struct RemoteConfigDataModel;

// The developer panel: a row for each debug switch and each remote value, which edits the live record.
class GMManager : public UIPopUp {
 public:
  // Each adds a row with that label to the end of the list.
  struct View {
    std::function<void(const std::string&)> addHeader;
    std::function<Toggle&(const std::string&)> addToggle;
    std::function<TextField&(const std::string&)> addInputField;
  };

  explicit GMManager(View view) : m_view(std::move(view)) {}

  // Also saves the debug switches. Remote values are never saved from here.
  void ClosePopUp(bool hasSound = true, bool closeByButtonBack = false) override;

 private:
  void OnCreate() override;
  template <class T>
  void AddRow(const std::string& name, T& field);

  View m_view;
  std::shared_ptr<RemoteConfigDataModel> m_remoteConfigData;
};

}  // namespace Harlune
