#pragma once

#include <string>

// Absolute coordinates of the analysis program: those of the wall file and
// the wall's origin. They lie up to OrigineMassima (1e8 cm) from that
// program's zero, where a 32-bit float steps by 8 cm, so the program keeps
// them in double and only the coordinates relative to the origin in float.
// Below LimiteAssolutaFloat a float steps by 1/128 cm at most, as finely as
// the relative coordinates themselves: there they are the floats the
// program has always read, so that walls near the zero open, and are
// written back, as they always have.
inline constexpr double LimiteAssolutaFloat = 131072.0;  // 2^17 cm

// A coordinate of the wall file as the wall keeps it: rounded to 0.1 cm, a
// half to the even digit. Near the zero that is the float as stored (1400.35
// is stored as 1400.3499756 and gives 1400.3).
[[nodiscard]] double DecimoAssoluto(double letto);

// The origin as a reinforcement file gives it back: the float near the zero,
// the value as written beyond.
[[nodiscard]] double OrigineLetta(double letta);

// A coordinate of the wall file relative to the origin, both kept at the
// file's tenth: their difference rounded to the tenth, so that the float
// the wall keeps is the one a reinforcement file writes and reads back (the
// float difference near the zero kept residues, 1.2000122 for 1.2).
[[nodiscard]] float CoordinataRelativa(double assoluta, double origine);

// A coordinate that the wall file gave, back in the analysis program's
// frame: origine + relativa. Near the zero the float sum, as always; beyond,
// the float relativa holds the file's tenth only within its step, so the sum
// is rounded back to the tenth the wall file gave.
[[nodiscard]] double CoordinataAssoluta(double origine, float relativa);

// An absolute coordinate with exactly `decimali` decimals, as the files
// write it: the float's text near the zero, the double's beyond.
[[nodiscard]] std::string FormatoAssoluto(double x, int decimali);
