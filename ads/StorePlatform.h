#pragma once
// The phone store a desktop build stands in for: it picks the advertising app key, the rating
// page and the other-games page among the ones configured per store.

/// The store whose keys and pages the ad manager uses.
enum class StorePlatform { Android, iOS };
