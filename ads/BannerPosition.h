#pragma once
// Where the level and menu banner shows.

/// The screen edge of the banner placement.
enum class BannerPosition { Bottom, Top };
