/*
 * Text constants that record lines are compared with and filled from, such as the sexes and the
 * immortal life span; a line must match one exactly to count.
 */
#pragma once

namespace mrv::marker {

// Literal values that many records share.
inline constexpr const char* kYes = "s";
inline constexpr const char* kNo = "n";
inline constexpr const char* kNil = "Nil";
inline constexpr const char* kAlive = "Vivo";
inline constexpr const char* kDead = "Morto";
inline constexpr const char* kImmortal = "Imortal";
inline constexpr const char* kMale = "Masculino";
inline constexpr const char* kFemale = "Feminino";
inline constexpr const char* kSequenceEnd = "x";
inline constexpr const char* kCodeMark = "#";

}  // namespace mrv::marker
