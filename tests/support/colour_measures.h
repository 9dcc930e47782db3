#pragma once
// Two measures of how far apart two sRGB colours read: the CIE76 colour
// difference in L*a*b* (about 2 is just noticeable; above 40 the two are told
// apart at a glance) and the contrast ratio of their relative luminances
// (1 for the same brightness up to 21 for black on white; 3 is the least the
// web's accessibility guidelines ask of a graphic a user must make out).
#include "engine/runtime/math.h"

namespace testsupport {

// CIE L*a*b* of an sRGB colour (D65); alpha is not used.
engine::Vec3 Lab(const engine::Color& c);
// CIE76: the distance between the two in L*a*b*.
float ColourDifference(const engine::Color& a, const engine::Color& b);
// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
float RelativeLuminance(const engine::Color& c);
// (lighter + 0.05) / (darker + 0.05), 1 to 21.
float ContrastRatio(const engine::Color& a, const engine::Color& b);
// `over` at its own alpha on top of an opaque `under`, as blending draws it.
engine::Color Over(const engine::Color& over, const engine::Color& under);

}  // namespace testsupport
