#pragma once
// The stored side of the nine-grid box and what each box pays.
//
//   "GirdBox0".."GirdBox8"   int   1 once that box has been opened, else 0
//
// Box ids are 0..8; each box pays once: coins for even ids, brawns for odd.
#include <string>
#include <vector>

inline constexpr int kGirdBoxes = 9;

// Prize types, as the tips panel shows them.
inline constexpr int kGirdCoins = 1;
inline constexpr int kGirdBrawns = 2;

// Box states, in the store and on the cells.
inline constexpr int kGirdClosed = 0;
inline constexpr int kGirdOpened = 1;

struct GirdPrize {
  int type = kGirdCoins;  // kGirdCoins or kGirdBrawns
  int amount = 0;
  const char* logText = "";  // the log line when it is paid
};

// The prize of box `id` (0..8).
GirdPrize GirdBoxPrize(int id);

std::string GirdBoxKey(int id);
int StoredGirdBoxState(int id);  // kGirdClosed when absent
// Marks the box opened in the store, unflushed: the prize's payment flushes
// the mark and the prize together, so a kill leaves both or neither.
void MarkGirdBoxOpened(int id);
// Writes what is pending; a failure is logged and stays pending for the next flush.
void SaveGirdBoxes();
// The ids of the boxes not opened yet, in id order.
std::vector<int> UnopenedGirdBoxes();
