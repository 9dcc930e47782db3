#pragma once
// A panel that counts its life-cycle calls, on a small template: a
// full-screen root, its form, and one button inside the form.
#include "engine/ui/button.h"
#include "game/ui/base_panel.h"

class ProbePanel : public BasePanel {
 public:
  engine::Ref<engine::ui::Button> okBtn;
  int inits = 0;
  int shows = 0;
  int clicks = 0;

  void Init() override {
    ++inits;
    okBtn->onClick.Subscribe([this] { ++clicks; });
  }
  void ShowPanel() override {
    ++shows;
    BasePanel::ShowPanel();
  }

  static void Describe(engine::TypeBuilder<ProbePanel>& t) {
    DescribeBase(t);
    t.Field("okBtn", &ProbePanel::okBtn);
  }
};

// Registers "UI/ProbePanel" with the given panel fields merged in.
void RegisterProbePanelTemplate(const nlohmann::json& panelFields = nlohmann::json::object());
