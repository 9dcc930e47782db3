#pragma once
// The screens and panels the gallery pictures, each reached the way a
// player gets there from a fresh install: the start screen's loading bar
// runs into the home panel, buttons are tapped through the input layer,
// and panels the shell has no button for yet open through the panel
// manager by their class, as the features that will own them do.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/engine.h"

struct GalleryScreen {
  std::string name;  // part of the picture's file name
  // Brings the screen up in a runtime made ready by PrepareGame. False,
  // with the reason in `problem`, when the game did not get there.
  std::function<bool(engine::Runtime& runtime, std::string& problem)> open;
  // A moment caught midway (the ball's death): pictured in the frame `open`
  // leaves it at, without the lead frames every other screen gets.
  bool midMoment = false;
};

// start, loading, home, level_select, unlock, in_game, death (mid-moment),
// win, lost, pause,
// message, tips, skin_shop, get_coins, brawn, pack, sign, settings, exit,
// logout, wheel, wheel_spin, nine_grid, lucky_bag, rain (mid-rain).
const std::vector<GalleryScreen>& GalleryScreens();
// Null when no screen has that name.
const GalleryScreen* FindGalleryScreen(std::string_view name);
