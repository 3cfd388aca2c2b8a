#pragma once
// The states the crash harness saves, numbered 0, 1, 2, …: state n sets every field of the progress
// record and three preferences from n, with lists and texts whose lengths change with n, so a file
// that mixed two states, or was cut short, reads as no state at all.
#include "platform/engine/PlayerPrefs.h"
#include "progress/SaveData.h"

#include <optional>
#include <string>

namespace sirens::crash {

/// The record of state n (state 0 is a fresh record, what a new game writes).
inline SaveData RecordOf(int n) {
  SaveData s;
  if (n == 0) return s;
  s.RateUs = n % 2;
  s.Level = n % 20;
  s.Level2 = n;  // outside the hash: still part of one state
  s.Coins = n;
  for (int k = 0; k <= n % 4; ++k) s.Players.push_back({"Vehicle " + std::to_string(k) + std::string(n % 7, '+'), ((n >> k) & 1) != 0});
  return s;
}

/// Writes state n's preferences into the store (state 0 has none).
inline void SetPreferencesOf(int n) {
  engine::PlayerPrefs::SetInt("gamecoins", n);
  engine::PlayerPrefs::SetInt("crntlevel", n % 20);
  engine::PlayerPrefs::SetString("crash_note", "state " + std::to_string(n) + std::string(n % 50, '.'));
}

/// The state the live record holds, or nothing when it is no state of the harness.
inline std::optional<int> StateOfRecord(const SaveData& s) {
  SaveData expected = RecordOf(s.Coins);
  expected.hashOfSaveData = s.hashOfSaveData;
  if (s.Coins < 0 || expected.ToJson() != s.ToJson()) return std::nullopt;
  return s.Coins;
}

/// The state the preference store holds, or nothing when it is no state of the harness.
inline std::optional<int> StateOfPreferences() {
  using engine::PlayerPrefs;
  if (!PlayerPrefs::HasKey("gamecoins") && !PlayerPrefs::HasKey("crntlevel") && !PlayerPrefs::HasKey("crash_note")) return 0;
  const int n = PlayerPrefs::GetInt("gamecoins", -1);
  if (n < 1 || PlayerPrefs::GetInt("crntlevel", -1) != n % 20 ||
      PlayerPrefs::GetString("crash_note") != "state " + std::to_string(n) + std::string(n % 50, '.'))
    return std::nullopt;
  return n;
}

}  // namespace sirens::crash
