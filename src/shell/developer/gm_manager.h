#pragma once

#include "engine/ui/text_field.h"
#include "shell/popups/ui_pop_up.h"

namespace Harlune {

struct RemoteConfigDataModel;

// The developer panel: a row for each debug switch and each remote value, which edits the live record.
class GMManager : public UIPopUp {
 public:
  // Adds a row with that label to the end of the list.
  template <class Control>
  using RowMaker = std::function<Control(const std::string& label)>;

  struct View {
    RowMaker<void> addHeader;
    RowMaker<Toggle&> addToggle;
    RowMaker<TextField&> addInputField;
  };

  explicit GMManager(View view)
      : m_lable(std::move(view.addHeader)),
        m_toggle(std::move(view.addToggle)),
        m_inputField(std::move(view.addInputField)) {}

  // Also saves the debug switches. Remote values are never saved from here.
  void ClosePopUp(bool hasSound = true, bool closeByButtonBack = false) override;

 private:
  void OnCreate() override;
  template <class T>
  void AddRow(const std::string& name, T& field);

  RowMaker<void> m_lable;
  RowMaker<Toggle&> m_toggle;
  RowMaker<TextField&> m_inputField;
  std::shared_ptr<RemoteConfigDataModel> m_remoteConfigData;
};

}  // namespace Harlune
