#include "game/progress/brawn_manager.h"

#include <limits>
#include <optional>

#include "engine/platform/wall_clock.h"
#include "engine/runtime/log.h"
#include "engine/store/settings.h"

namespace {

// Balances and counts are unbounded by design, but a stored value near the
// int32 limit plus a reward must not wrap around to a negative balance.
int ClampedSum(int64_t sum) {
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

// A failed flush has been logged by the store, which keeps the value and
// writes it with the next flush; the player's action goes ahead regardless.
void FlushSettings() { (void)engine::Settings().Flush(); }

std::string NowStamp() { return engine::FormatLocalDateTime(engine::LocalNow()); }

}  // namespace

void BrawnManager::StoreInt(std::string_view key, int& field, int value) {
  field = value;
  engine::Settings().SetInt(key, value);
  Flush();
}

void BrawnManager::Flush() {
  if (batchDepth == 0) FlushSettings();
}

BrawnManager::Batch::~Batch() {
  if (--m_manager.batchDepth == 0) FlushSettings();
}

// ---- Coins

int BrawnManager::Coins() {
  if (coins == 0) coins = engine::Settings().GetInt(CoinsPPName, 0);
  return coins;
}

void BrawnManager::SetCoins(int value) { StoreInt(CoinsPPName, coins, value); }
void BrawnManager::AddCoins(int amount) { SetCoins(ClampedSum(int64_t{Coins()} + amount)); }
void BrawnManager::DelCoins(int amount) { SetCoins(ClampedSum(int64_t{Coins()} - amount)); }

// ---- Brawns and their refill by time

int BrawnManager::Brawns() {
  if (brawns == -1) brawns = engine::Settings().GetInt(BrawnsPPName, 0);
  return brawns;
}

void BrawnManager::SetBrawns(int value) { StoreInt(BrawnsPPName, brawns, value); }
void BrawnManager::AddBrawns(int amount) { SetBrawns(ClampedSum(int64_t{Brawns()} + amount)); }

void BrawnManager::AddBrawnByTime(int count) {
  const int64_t sum = int64_t{Brawns()} + count;
  if (sum > BrawnsMax) return;
  SetBrawns(static_cast<int>(sum));
}

std::string BrawnManager::GetBrawnsTime() {
  if (getBrawnsTime.empty()) getBrawnsTime = engine::Settings().GetString(BrawnsTimePPName, "");
  return getBrawnsTime;
}

void BrawnManager::SetGetBrawnsTime(const std::string& value) {
  getBrawnsTime = value;
  engine::Settings().SetString(BrawnsTimePPName, value);
  Flush();
}

BrawnRefillCheck BrawnManager::CheckBrawnRefill() {
  const engine::LocalDateTime now = engine::LocalNow();
  const std::string stamp = GetBrawnsTime();
  std::optional<engine::LocalDateTime> since = engine::ParseLocalDateTime(stamp);
  if (!since) {
    // Left as it was, a bad stamp would be read (and reported) every frame
    // and no brawn would ever come back; counting restarts from now instead.
    engine::LogWarning("progress", "unreadable brawn refill stamp \"" + stamp + "\"; counting from now");
    SetGetBrawnsTime(engine::FormatLocalDateTime(now));
    since = now;
  }
  BrawnRefillCheck check;
  check.elapsedSeconds = engine::SecondsBetween(*since, now);
  if (check.elapsedSeconds <= BrawnsTime) {
    nextGetBrawnsTime = check.elapsedSeconds;
    return check;
  }
  AddBrawnByTime(static_cast<int>(check.elapsedSeconds / BrawnsTime));
  // Restarted whether or not the brawns fitted: the part of an interval
  // beyond the last whole one, and a dropped refill, are not carried over.
  SetGetBrawnsTime(engine::FormatLocalDateTime(now));
  check.refreshBrawns = true;
  return check;
}

// ---- Music and sound values

float BrawnManager::MusicValue() {
  musicValue = engine::Settings().GetFloat(MusicPPName, 0.0f);
  return musicValue;
}

void BrawnManager::SetMusicValue(float value) {
  musicValue = value;
  engine::Settings().SetFloat(MusicPPName, value);
  Flush();
}

float BrawnManager::SoundValue() {
  soundValue = engine::Settings().GetFloat(SoundPPName, 0.0f);
  return soundValue;
}

void BrawnManager::SetSoundValue(float value) {
  soundValue = value;
  engine::Settings().SetFloat(SoundPPName, value);
  Flush();
}

void BrawnManager::ChangeMusicValue(int delta) { SetMusicValue(MusicValue() + static_cast<float>(delta)); }
void BrawnManager::ChangeSoundValue(int delta) { SetSoundValue(SoundValue() + static_cast<float>(delta)); }

// ---- Levels

int BrawnManager::Levels() {
  if (levels == 1) levels = engine::Settings().GetInt(levelSaveName, 0);
  return levels;
}

void BrawnManager::SetLevels(int value) { StoreInt(levelSaveName, levels, value); }
void BrawnManager::NextLevel() { SetLevels(ClampedSum(int64_t{Levels()} + 1)); }

// ---- Starter pack

int BrawnManager::PackGetState() {
  packGetState = engine::Settings().GetInt(SavePackGetState, 0);
  return packGetState;
}

void BrawnManager::SetPackGetState(int value) { StoreInt(SavePackGetState, packGetState, value); }
void BrawnManager::GetPack() { SetPackGetState(1); }
bool BrawnManager::IsGetPack() { return PackGetState() == 1; }

// ---- First run

void BrawnManager::InitFirstRun() {
  SetBrawns(BrawnsMax);
  SetGetBrawnsTime(NowStamp());
  SetLevels(1);
}
