#pragma once
// How far apart two colours are to the eye, as relative luminance says, and the means to move a
// colour until it stands out enough from what it is drawn on. The tint can turn the window's
// greys into a bright hue or a dark one; every colour drawn on them is chosen again for each tint.

#include <QColor>

#include <initializer_list>

namespace tw::ui {

// What text needs against its background, and what the parts of a control need (a box's edge, a
// bar's trough, a slider's handle, the focus ring) against what surrounds them.
constexpr double kTextContrast = 4.5;
constexpr double kPartContrast = 3.0;

// The colour's relative luminance, 0 (black) to 1 (white), from its sRGB channels.
double RelativeLuminance(const QColor& colour);
// (lighter + 0.05) / (darker + 0.05): 1 for the same colour, 21 for black on white.
double ContrastRatio(const QColor& a, const QColor& b);

// `colour` made lighter (on dark backgrounds) or darker (on light ones), keeping its hue, until it
// reaches `ratio` against every one of `backgrounds`. Unchanged when it already does; where one
// direction cannot get there the other is tried, and failing both the best found is returned.
QColor Reaching(const QColor& colour, std::initializer_list<QColor> backgrounds, double ratio);

}  // namespace tw::ui
