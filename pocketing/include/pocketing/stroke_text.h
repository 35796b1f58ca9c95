// Engraving text with a stroke font: rapid moves between strokes and straight strokes.
#pragma once

#include <string>

#include "document/entities.h"
#include "path/trimline.h"
#include "pocketing/stroke_font.h"

// Results of StrokeTextToPlot.
inline constexpr int kStrokeTextDone = 1;
inline constexpr int kStrokeGlyphMissing = 0;
inline constexpr int kStrokeFontUnreadable = -1;

// Replaces the elements of out (both flag bytes cleared) by the engraving of the text's Text
// (Shift_JIS; bytes 0xA1 to 0xDF are half-width characters of one byte; a lead byte without a
// trail byte ends the text): the glyphs on a grid of Height / 32, placed from the text's x and
// y, each character advancing by 30 grid units (Flag set) or by the widest stroke so far, plus
// Length grid units, and turned by Angle degrees about the text's position. The first move
// starts at start. Returns kStrokeTextDone, or kStrokeGlyphMissing, with out unchanged, when
// the font lacks a character of the text.
int StrokeTextToPlot(TrimLines& out, const MText& text, const StrokeFont& font,
                     const LPoint& start);
// The same with the font of the file; kStrokeFontUnreadable, with out unchanged, when the file
// cannot be read.
int StrokeTextToPlot(TrimLines& out, const MText& text, const std::string& fontPath,
                     const LPoint& start);
