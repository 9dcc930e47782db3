#pragma once
// The keeper of the player's progress: coins, brawns (the stamina spent to
// start a level) and the stamp of their last refill, the highest unlocked
// level, the starter-pack state, the music and sound values, and the level
// the next run plays.
//
// Every change is written to the settings store and flushed at once (or at
// the end of the Batch it belongs to).
// Coins, brawns, levels and the stamp are read lazily: the getter returns the
// cached field unless it holds its not-loaded mark (coins 0, brawns -1,
// levels 1, stamp empty), in which case it reads the store again. A mark that
// is also a real value (0 coins, level 1) only costs that fresh read. The
// pack state and the two volumes are read from the store on every access.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/runtime/singleton.h"

// What the home panel needs from one refill check.
struct BrawnRefillCheck {
  int64_t elapsedSeconds = 0;  // now − stamp, shown as minutes and seconds; negative after the clock went back
  bool refreshBrawns = false;  // a refill was due: the brawn count and the stamp may have changed
};

// One per run (RunSingleton): BrawnManager::Instance(), made on first use;
// tests start each case from a fresh one with ResetInstance().
class BrawnManager : public engine::RunSingleton<BrawnManager> {
 public:
  static constexpr std::string_view CoinsPPName = "TestCoins";
  static constexpr std::string_view BrawnsPPName = "TestBrawns";
  static constexpr std::string_view BrawnsTimePPName = "TestBrawnsTime";
  static constexpr std::string_view MusicPPName = "GameMusicValue";
  static constexpr std::string_view SoundPPName = "GameSoundValue";
  static constexpr std::string_view levelSaveName = "TestLevels";
  static constexpr std::string_view SavePackGetState = "TestPackGetState";
  static constexpr int BrawnsMax = 10;    // refill ceiling, and the figure after the slash on the home panel
  static constexpr int BrawnsTime = 300;  // seconds per brawn refilled

  int Coins();
  void SetCoins(int value);
  void AddCoins(int amount);
  void DelCoins(int amount);  // no lower bound: callers compare the balance with the price first

  int Brawns();
  void SetBrawns(int value);       // any value, not clamped
  void AddBrawns(int amount);      // rewards may lift the count above BrawnsMax
  void AddBrawnByTime(int count);  // all or nothing: dropped when the sum would pass BrawnsMax
  std::string GetBrawnsTime();     // refill stamp "YYYY/MM/DD HH:MM:SS"
  void SetGetBrawnsTime(const std::string& value);

  // The refill by time, run by the home panel every frame while it shows:
  // one brawn per whole BrawnsTime elapsed since the stamp, added only while
  // the result stays at or below BrawnsMax; a due check restarts the stamp
  // whether or not it added anything. A stamp that does not parse is logged
  // once and replaced by now.
  BrawnRefillCheck CheckBrawnRefill();
  // The elapsed seconds of the last check that was not due.
  int64_t NextGetBrawnsTime() const { return nextGetBrawnsTime; }

  float MusicValue();
  void SetMusicValue(float value);
  float SoundValue();
  void SetSoundValue(float value);
  void ChangeMusicValue(int delta);  // not clamped
  void ChangeSoundValue(int delta);  // not clamped

  int Levels();  // the highest level the player may choose
  void SetLevels(int value);
  void NextLevel();  // no upper bound

  int PackGetState();  // 1 = starter pack claimed
  void SetPackGetState(int value);
  void GetPack();
  bool IsGetPack();

  // Changes that must reach the store together (a purchase and what it
  // costs, a reward of several kinds): while a Batch lives the setters write
  // without flushing, and its end flushes everything pending in one
  // transaction, so a kill leaves all of the changes or none.
  class Batch {
   public:
    Batch() : m_manager(Instance()) { ++m_manager.batchDepth; }
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    BrawnManager& m_manager;
  };

  // First launch: full brawns, the refill stamp at now, level 1 unlocked;
  // coins stay 0. Called by the home panel when its first-run marker is
  // unset; the marker itself is the home panel's to set.
  void InitFirstRun();

  int tempLevelId = 1;  // the level the next run plays; memory only, 1 after every launch
  int tempModeId = 0;

 private:
  friend class engine::RunSingleton<BrawnManager>;
  BrawnManager() = default;

  void StoreInt(std::string_view key, int& field, int value);
  void Flush();  // unless a Batch holds it back

  int batchDepth = 0;

  int coins = 0;
  int brawns = -1;
  int64_t nextGetBrawnsTime = 0;
  std::string getBrawnsTime;
  float musicValue = 1.0f;
  float soundValue = 1.0f;
  int levels = 1;
  int packGetState = 0;
};
