#pragma once
// The layouts of a promotion panel.

/// How a promotion panel shows its game.
enum class Promo { Banner = 0, Frame = 1 };
