#pragma once
// The drawing unit of the old files. Their positions, extents, distances and line widths are
// whole numbers of old units of 0.025 mm, forty to the millimetre (positions with y downwards);
// the host draws in millimetres.

namespace ZefOldUnit {

// Millimetres per old unit.
constexpr double kMillimetres = 0.025;
// Old units per millimetre. A length in millimetres becomes old units by multiplying with it
// (dividing by kMillimetres would round differently).
constexpr double kPerMillimetre = 40.0;

// Millimetres of a length in old units.
constexpr double toMillimetres(double oldUnits) { return oldUnits * kMillimetres; }
// Old units of a length in millimetres (not yet cut to a whole number).
constexpr double toOldUnits(double millimetres) { return millimetres * kPerMillimetre; }

} // namespace ZefOldUnit
