#pragma once
// The nine-grid box: nine boxes with fixed prizes (box id 0..8), each opened
// once for good. A panel allows two free draws; after them, or when the
// panel opens with two or more boxes already opened, each draw costs a
// rewarded video. A draw opens one unopened box at random, pays its prize
// and shows it in the tips panel.
//
// No screen of the game opens it; the desktop console does ("openPanel
// GirdPanel", game/bridge/client_ide_message.h).
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "game/ninegrid/gird_img.h"
#include "game/ninegrid/gird_item.h"
#include "game/ui/base_panel.h"

class GirdPanel : public BasePanel {
 public:
  engine::Ref<engine::ui::Button> closeBtn;
  engine::Ref<engine::ui::Button> openBtn;            // the video draw
  engine::Ref<engine::ui::Button> freeBtn;            // the free draw
  std::vector<engine::Ref<GirdItem>> Items;           // by box id
  std::vector<engine::Ref<GirdImg>> imgs;             // by box id
  std::vector<std::string> sprites;                   // prize pictures: 0 coins, 1 brawns
  std::vector<int> dwIds{0, 1, 2, 3, 4, 5, 6, 7, 8};  // the unopened box ids
  int drawCount = 0;                                  // free draws made by this panel
  int drawLimitCount = 2;                             // free draws allowed

  // Reads every box's stored state into its cell, wires the buttons, and
  // offers the free draw only while at most one box is opened.
  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;

  void DrawBox();    // a free draw
  void AdDrawBox();  // a draw for a rewarded video
  // Pays box `dwId`, stores it opened and shows the prize; the box leaves
  // the unopened ids.
  void OnDraw(int dwId);
  // Prize type of a box: coins for even ids, brawns for odd, coins for any
  // id outside 0..8.
  static int GetDrawType(int dwId);
  // The prize picture of a prize type.
  const std::string& GetImg(int type) const;

  static void Describe(engine::TypeBuilder<GirdPanel>& t);

 private:
  // Opens one of the unopened boxes at random, with its cell's picture.
  void OpenRandomBox();
  // Offers the video draw instead of the free one.
  void OfferVideoDraw();
  // The answer to a video draw, whoever asked: the panel still up opens a
  // box in view; with none, a box is drawn from the store and paid all the same.
  static void OnDrawVideo(bool due);
  static void PayBox(int dwId);
  static void AlertAllOpened();

  bool m_initialised = false;
};
