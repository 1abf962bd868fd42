/*
 * Builds the button for the developer panel, and the panel itself. The panel is made from a
 * Template, and its GMManager is given three functions instead of finished fields: each call adds
 * a header, a switch or an input field to the end of the scrolling list. The order of those calls
 * is therefore the order of the rows.
 */
#include "shell/views/developer_view.h"

#include "engine/ui/scroll_view.h"
#include "kit/controls.h"
#include "shell/developer/gm_manager.h"
#include "shell/developer/ui_button_gm_tool.h"

namespace Harlune {
namespace {

using kit::Anchor;

constexpr float kRowHeight = 124;

// Places the new row below the present content and lengthens the content by one row. With two rows
// of 124 there, top is 248, the length becomes 372 and the centre of the new row lies at -310.
Object& AppendRow(const ScrollView& list, const std::string& name) {
  const float top = list.Content().size.y;
  list.SetContentLength(top + kRowHeight);
  return kit::Group(list.Content(), name,
                    {.anchor = Anchor::TopBand, .offset = {0, -top - kRowHeight / 2}, .size = {0, kRowHeight}});
}

Object& FieldRow(const ScrollView& list, const std::string& name) {
  Object& row = AppendRow(list, name);
  kit::ListRow(row);
  kit::Label(row, name, {.anchor = Anchor::Left, .offset = {300, 0}, .size = {530, 70}},
             kit::Sized(kit::kRowTitle, 38));
  return row;
}

void AddHeader(const ScrollView& list, const std::string& name) {
  Object& row = AppendRow(list, name);
  kit::ListRow(row, kit::kGrape);
  kit::Label(row, name, {}, kit::kSmall);
}

Toggle& AddToggle(const ScrollView& list, const std::string& name) {
  const kit::Place place{.anchor = Anchor::Right, .offset = {-100, 0}, .size = {154, 84}};
  Object& off = kit::Picture(FieldRow(list, name), "UI/switch_off", place).GetObject();
  off.name = "Switch";
  // The on picture is a child that fills the off picture, and the Toggle is handed just that
  // child.
  return off.Add<Toggle>(kit::Picture(off, "UI/switch_on", kit::kFill).GetObject());
}

TextField& AddInputField(const ScrollView& list, const std::string& name) {
  return kit::InputField(FieldRow(list, name), "Value",
                         {.anchor = Anchor::Right, .offset = {-170, 0}, .size = {300, 84}}, "",
                         {.size = 40, .color = kit::kInk});
}

void BuildPanel(Object& root) {
  Object& panel = kit::Panel(root, {.size = {1000, 1720}});
  kit::Label(panel, "Developer", {.anchor = Anchor::Top, .offset = {0, -100}}, kit::kHeading);
  auto& list =
      kit::Group(panel, "Fields", {.anchor = Anchor::Fill, .offset = {0, -55}, .size = {-90, -230}}).Add<ScrollView>();
  // std::cref keeps the functions from copying the list, so they work only as long as the list
  // exists.
  auto& manager = root.Add<GMManager>(GMManager::View{std::bind_front(AddHeader, std::cref(list)),
                                                      std::bind_front(AddToggle, std::cref(list)),
                                                      std::bind_front(AddInputField, std::cref(list))});
  manager.SetCloseButton(kit::CloseButton(panel));
}

}  // namespace

void BuildDeveloperButton(Object& canvas) {
  auto& button = kit::IconButton(canvas, "Developer", "UI/list",
                                 {.anchor = Anchor::Left, .offset = {60, 560}, .size = Vec2(96)}, kit::kCoral);
  button.OnClick(button.GetObject().Add<UIButtonGMTool>(Template{"GMTool", BuildPanel}),
                 &UIButtonGMTool::OnButtonGMTool);
}

}  // namespace Harlune
