/*
 * Checks the progress manager together with the settings store beneath it, comparing what its
 * getters return with what the store holds under each key. Coins, brawns, levels and the refill
 * stamp pass through a cache in the manager, while the volumes and the pack state are read from
 * the store on each call. The last two tests swap in a store backed by a file and open that file a
 * second time to see what has really been written. Time comes from the fixture's fixed clock, so
 * stamps can be compared exactly.
 */
#include <functional>
#include <limits>

#include "tests/support/brawn_manager_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

TEST_F(BrawnManagerTest, NothingStoredReadsTheStoreDefaults) {
  EXPECT_EQ(Manager().Coins(), 0);
  EXPECT_EQ(Manager().Brawns(), 0);
  // The store's default for a missing key wins over the mark, so a player with nothing stored is
  // on level 0 until InitFirstRun writes level 1.
  EXPECT_EQ(Manager().Levels(), 0) << "absent level state reads 0, not the not-loaded mark 1";
  EXPECT_EQ(Manager().GetBrawnsTime(), "");
  EXPECT_EQ(Manager().MusicValue(), 0.0f);
  EXPECT_EQ(Manager().SoundValue(), 0.0f);
  EXPECT_EQ(Manager().PackGetState(), 0);
  EXPECT_FALSE(Manager().IsGetPack());
  EXPECT_EQ(Manager().tempLevelId, 1);
  EXPECT_EQ(Manager().tempModeId, 0);
  EXPECT_EQ(BrawnManager::BrawnsMax, 10);
  EXPECT_EQ(BrawnManager::BrawnsTime, 300);
}

TEST_F(BrawnManagerTest, FirstRunGivesFullBrawnsLevelOneAndNoCoins) {
  Manager().InitFirstRun();
  EXPECT_EQ(Manager().Brawns(), 10);
  EXPECT_EQ(Manager().Levels(), 1);
  EXPECT_EQ(Manager().Coins(), 0);
  EXPECT_EQ(Store().GetInt("TestBrawns"), 10);
  EXPECT_EQ(Store().GetInt("TestLevels"), 1);
  // The first run writes no coins at all; the 0 read above is the default for a missing key.
  EXPECT_FALSE(Store().HasKey("TestCoins"));
  EXPECT_EQ(engine::ParseLocalDateTime(Store().GetString("TestBrawnsTime")), now)
      << "the stamp must read back as the same local second";

  // The stamp was written at the fixture's present second, so no time has passed and the full
  // brawns must not be topped up.
  const BrawnRefillCheck check = Manager().CheckBrawnRefill();
  EXPECT_EQ(check.elapsedSeconds, 0);
  EXPECT_FALSE(check.refreshBrawns);
}

// Spending does not check the balance: 30 + 20 - 80 leaves -30, and that is stored too. Callers
// have to compare the price with the coins first.
TEST_F(BrawnManagerTest, CoinsHaveNoBoundsButDoNotWrapAround) {
  Manager().SetCoins(30);
  Manager().AddCoins(20);
  EXPECT_EQ(Manager().Coins(), 50);
  Manager().DelCoins(80);
  EXPECT_EQ(Manager().Coins(), -30);
  EXPECT_EQ(Store().GetInt("TestCoins"), -30);

  Manager().SetCoins(std::numeric_limits<int>::max() - 1);
  // The true sum would lie 4 above the largest int, where signed overflow is undefined, so the
  // addition stops at the maximum.
  Manager().AddCoins(5);
  EXPECT_EQ(Manager().Coins(), std::numeric_limits<int>::max());
}

TEST_F(BrawnManagerTest, BrawnsAndLevelsAreNotClamped) {
  Manager().SetBrawns(-3);
  EXPECT_EQ(Manager().Brawns(), -3);
  // Adding is not held to BrawnsMax: -3 + 20 gives 17, above the limit of 10.
  Manager().AddBrawns(20);
  EXPECT_EQ(Manager().Brawns(), 17);
  Manager().SetLevels(50);
  Manager().NextLevel();
  EXPECT_EQ(Manager().Levels(), 51);
  EXPECT_EQ(Store().GetInt("TestLevels"), 51);
}

TEST_F(BrawnManagerTest, VolumesAreReadFromTheStoreEveryTimeAndNotClamped) {
  Manager().SetMusicValue(1.0f);
  // The change is a whole step added to the stored volume: 1 + 1 = 2, and for the sound 1 - 3 =
  // -2. Keeping the volume within a range is left to the caller.
  Manager().ChangeMusicValue(1);
  EXPECT_EQ(Manager().MusicValue(), 2.0f);
  Manager().SetSoundValue(1.0f);
  Manager().ChangeSoundValue(-3);
  EXPECT_EQ(Manager().SoundValue(), -2.0f);

  Store().SetFloat("GameMusicValue", 0.25f);  // as the audio player writes it
  Store().SetFloat("GameSoundValue", 0.5f);
  EXPECT_EQ(Manager().MusicValue(), 0.25f);
  EXPECT_EQ(Manager().SoundValue(), 0.5f);
}

TEST_F(BrawnManagerTest, StarterPackStateIsReadEveryTimeAndOnlyOneMeansClaimed) {
  EXPECT_FALSE(Manager().IsGetPack());
  Manager().GetPack();
  EXPECT_TRUE(Manager().IsGetPack());
  EXPECT_EQ(Store().GetInt("TestPackGetState"), 1);
  Store().SetInt("TestPackGetState", 2);
  EXPECT_EQ(Manager().PackGetState(), 2);
  EXPECT_FALSE(Manager().IsGetPack());
}

// A read caches the value unless it equals the not-loaded mark; a write to
// the store behind the manager's back is then seen only at the mark.
TEST_F(BrawnManagerTest, CachedValuesAreReadAgainOnlyAtTheirMark) {
  struct Row {
    const char* key;
    int mark;
    // Each reader asks for the manager anew, so it reaches the instance made after a reset and not
    // one that has been dropped.
    int (*read)();
  } rows[] = {
      {"TestCoins", 0, [] { return Manager().Coins(); }},
      {"TestBrawns", -1, [] { return Manager().Brawns(); }},
      {"TestLevels", 1, [] { return Manager().Levels(); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key);
    // Dropping the instance empties its cache; otherwise the value loaded for the row's first half
    // would still be served in the second.
    BrawnManager::ResetInstance();
    Store().SetInt(row.key, 7);
    EXPECT_EQ(row.read(), 7);
    Store().SetInt(row.key, 8);
    EXPECT_EQ(row.read(), 7) << "a loaded value is served from the cache";

    BrawnManager::ResetInstance();
    Store().SetInt(row.key, row.mark);
    EXPECT_EQ(row.read(), row.mark);
    Store().SetInt(row.key, 8);
    EXPECT_EQ(row.read(), 8) << "a value equal to the mark is read again";
  }
}

// For the stamp the empty string is the mark. The first read finds it and caches nothing lasting,
// the second loads the present stamp, and the third still returns that one although the store now
// holds a stamp 60 seconds older.
TEST_F(BrawnManagerTest, StampIsCachedOnceNotEmpty) {
  Store().SetString("TestBrawnsTime", "");
  EXPECT_EQ(Manager().GetBrawnsTime(), "");
  Store().SetString("TestBrawnsTime", NowStamp());
  EXPECT_EQ(Manager().GetBrawnsTime(), NowStamp());
  Store().SetString("TestBrawnsTime", StampSecondsAgo(60));
  EXPECT_EQ(Manager().GetBrawnsTime(), NowStamp());
}

// Each change must be in the file as soon as the operation returns: another
// store opened on the same file sees it.
TEST_F(BrawnManagerTest, EveryChangeIsFlushedAtOnce) {
  engine::testing::TempFolder folder;
  const std::string path = folder.File("settings.db");
  // The file store goes in before the reset, so that the new manager starts with an empty cache
  // over this file.
  engine::InstallSettings(engine::KeyValueStore::OpenFile(path));
  BrawnManager::ResetInstance();

  // The rows run in order on one manager and build on each other, so their order matters. Coins go
  // 5, 5 + 3 = 8, 8 - 10 = -2. Brawns go 4, 6, 7; then the stamp is set ten minutes back, and the
  // refill check adds 600 / 300 = 2 to reach 9 and moves the stamp to 12:00:00. InitFirstRun comes
  // last because it overwrites brawns, levels and stamp.
  struct Row {
    const char* operation;
    std::function<void(BrawnManager&)> change;
    // The volumes are compared with == on purpose: 0.5, 1.5, 0.25 and -0.75 are exact in binary,
    // so no rounding can creep in.
    std::function<bool(engine::KeyValueStore&)> inFile;
  } rows[] = {
      {"SetCoins", [](BrawnManager& m) { m.SetCoins(5); }, [](auto& s) { return s.GetInt("TestCoins") == 5; }},
      {"AddCoins", [](BrawnManager& m) { m.AddCoins(3); }, [](auto& s) { return s.GetInt("TestCoins") == 8; }},
      {"DelCoins", [](BrawnManager& m) { m.DelCoins(10); }, [](auto& s) { return s.GetInt("TestCoins") == -2; }},
      {"SetBrawns", [](BrawnManager& m) { m.SetBrawns(4); }, [](auto& s) { return s.GetInt("TestBrawns") == 4; }},
      {"AddBrawns", [](BrawnManager& m) { m.AddBrawns(2); }, [](auto& s) { return s.GetInt("TestBrawns") == 6; }},
      {"AddBrawnByTime", [](BrawnManager& m) { m.AddBrawnByTime(1); },
       [](auto& s) { return s.GetInt("TestBrawns") == 7; }},
      {"SetGetBrawnsTime", [](BrawnManager& m) { m.SetGetBrawnsTime("2024/05/17 11:50:00"); },
       [](auto& s) { return s.GetString("TestBrawnsTime") == "2024/05/17 11:50:00"; }},
      {"CheckBrawnRefill", [](BrawnManager& m) { m.CheckBrawnRefill(); },
       [](auto& s) { return s.GetInt("TestBrawns") == 9 && s.GetString("TestBrawnsTime") == "2024/05/17 12:00:00"; }},
      {"SetMusicValue", [](BrawnManager& m) { m.SetMusicValue(0.5f); },
       [](auto& s) { return s.GetFloat("GameMusicValue") == 0.5f; }},
      {"ChangeMusicValue", [](BrawnManager& m) { m.ChangeMusicValue(1); },
       [](auto& s) { return s.GetFloat("GameMusicValue") == 1.5f; }},
      {"SetSoundValue", [](BrawnManager& m) { m.SetSoundValue(0.25f); },
       [](auto& s) { return s.GetFloat("GameSoundValue") == 0.25f; }},
      {"ChangeSoundValue", [](BrawnManager& m) { m.ChangeSoundValue(-1); },
       [](auto& s) { return s.GetFloat("GameSoundValue") == -0.75f; }},
      {"SetLevels", [](BrawnManager& m) { m.SetLevels(3); }, [](auto& s) { return s.GetInt("TestLevels") == 3; }},
      {"NextLevel", [](BrawnManager& m) { m.NextLevel(); }, [](auto& s) { return s.GetInt("TestLevels") == 4; }},
      {"SetPackGetState", [](BrawnManager& m) { m.SetPackGetState(2); },
       [](auto& s) { return s.GetInt("TestPackGetState") == 2; }},
      {"GetPack", [](BrawnManager& m) { m.GetPack(); }, [](auto& s) { return s.GetInt("TestPackGetState") == 1; }},
      {"InitFirstRun", [](BrawnManager& m) { m.InitFirstRun(); },
       [](auto& s) {
         return s.GetInt("TestBrawns") == 10 && s.GetInt("TestLevels") == 1 &&
                s.GetString("TestBrawnsTime") == "2024/05/17 12:00:00";
       }},
  };
  for (const Row& row : rows) {
    row.change(Manager());
    EXPECT_TRUE(row.inFile(*engine::KeyValueStore::OpenFile(path))) << row.operation << " was not flushed";
  }
}

// A batch's changes reach the store file together at its end: a kill in the
// middle of a purchase or a reward leaves none of them rather than some.
TEST_F(BrawnManagerTest, ABatchsChangesReachTheStoreFileTogetherAtItsEnd) {
  engine::testing::TempFolder folder;
  const std::string path = folder.File("settings.db");
  engine::InstallSettings(engine::KeyValueStore::OpenFile(path));
  // Opens the file afresh on each call, so it sees only what was written out, not what the
  // installed store holds in memory. The default of -1 stands for a key that is not in the file
  // yet.
  const auto onDisk = [&](std::string_view key) { return engine::KeyValueStore::OpenFile(path)->GetInt(key, -1); };
  {
    BrawnManager::Batch outer;
    Manager().AddCoins(2000);
    {
      // The end of this inner batch must not write anything. The pack is claimed after it and is
      // still held back with the rest, which shows that only the outer batch's end counts.
      BrawnManager::Batch inner;
      Manager().SetBrawns(30);
    }
    Manager().GetPack();
    EXPECT_EQ(onDisk(BrawnManager::CoinsPPName), -1) << "held back until the outermost batch ends";
    EXPECT_EQ(onDisk(BrawnManager::BrawnsPPName), -1);
  }
  // All three changes are now in the file, including the brawns set inside the inner batch.
  EXPECT_EQ(onDisk(BrawnManager::CoinsPPName), 2000);
  EXPECT_EQ(onDisk(BrawnManager::BrawnsPPName), 30);
  EXPECT_EQ(onDisk(BrawnManager::SavePackGetState), 1);
  Manager().AddCoins(1);
  EXPECT_EQ(onDisk(BrawnManager::CoinsPPName), 2001) << "outside a batch every change is flushed at once";
}

}  // namespace
