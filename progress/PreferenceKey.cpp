/*
 * Ties key constants to the engine's preference store; each call goes straight through, with
 * nothing cached here.
 */
#include "progress/PreferenceKey.h"

#include "platform/engine/PlayerPrefs.h"

int PreferenceKey::Get() const { return engine::PlayerPrefs::GetInt(name, defaultValue.value_or(0)); }

void PreferenceKey::Set(int value) const { engine::PlayerPrefs::SetInt(name, value); }

bool PreferenceKey::Has() const { return engine::PlayerPrefs::HasKey(name); }
