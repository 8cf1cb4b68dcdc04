#pragma once

// The wire formulas' constants, each the extended number nearest to its
// decimal, given by its encoding so that every processor has the same bits.

#include "core/Extended.h"

// 0.785: the area of a round cross-section from its diameter, S = 0.785 · d².
inline constexpr Extended kDiameterToArea = Extended::FromEncoding(0x3ffe, 0xc8f5c28f5c28f5c3);
// 1.27: its inverse, d² = 1.27 · S.
inline constexpr Extended kAreaToDiameterSquared = Extended::FromEncoding(0x3fff, 0xa28f5c28f5c28f5c);
// 0.005 (mm): the diameter term of the fusing formulas, I = (d − 0.005) / k
// and d = k · I + 0.005.
inline constexpr Extended kFusingAllowance = Extended::FromEncoding(0x3ff7, 0xa3d70a3d70a3d70a);
// 0.0254 (mm): one mil, a thousandth of an inch.
inline constexpr Extended kMilInMillimetres = Extended::FromEncoding(0x3ff9, 0xd013a92a30553261);
