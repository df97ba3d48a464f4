#pragma once

// The dynamic property that keeps a widget's first text; decorations such as
// a countdown in parentheses always start from it.
inline constexpr const char* P_ORIG_TEXT = "ORIG_TEXT";
