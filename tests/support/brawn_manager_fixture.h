/*
 * Runs each test on a BrawnManager that starts from an empty store and takes its time from a
 * fixture variable. The store goes in before the manager is reset, so a new instance finds it, and
 * teardown works in reverse.
 */
#pragma once
// A fresh BrawnManager on an in-memory settings store, with a local clock
// that only moves when the test moves it.
#include <gtest/gtest.h>

#include "engine/platform/wall_clock.h"
#include "engine/store/settings.h"
#include "game/progress/brawn_manager.h"

class BrawnManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::InstallSettings(engine::KeyValueStore::OpenInMemory());
    BrawnManager::ResetInstance();
    engine::SetLocalNowSource([this] { return now; });
  }
  void TearDown() override {
    // The clock source captures this fixture, so it has to go before the fixture does.
    engine::ResetLocalNowSource();
    BrawnManager::ResetInstance();
    engine::InstallSettings(nullptr);
  }

  static BrawnManager& Manager() { return BrawnManager::Instance(); }
  static engine::KeyValueStore& Store() { return engine::Settings(); }
  void Advance(int64_t seconds) { now = engine::AddSeconds(now, seconds); }
  std::string StampSecondsAgo(int64_t seconds) const {
    // At the starting clock, 90 gives the stamp for 11:58:30.
    return engine::FormatLocalDateTime(engine::AddSeconds(now, -seconds));
  }
  std::string NowStamp() const { return engine::FormatLocalDateTime(now); }

  engine::LocalDateTime now{2024, 5, 17, 12, 0, 0};
};
