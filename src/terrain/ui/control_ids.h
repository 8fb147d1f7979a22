// The controls of the terrain's and the modifier's rollouts. An ID means something only within its dialog.
#pragma once

// Splines.
constexpr int kBaseIdEdit = 1119;
constexpr int kBaseIdSpinner = 1120;

// UVWMap.
constexpr int kGlobalChannelEdit = 1131;
constexpr int kGlobalChannelSpinner = 1132;
constexpr int kGlobalWidthEdit = 1133;
constexpr int kGlobalWidthSpinner = 1134;
constexpr int kGlobalAngleEdit = 1135;
constexpr int kGlobalAngleSpinner = 1136;

// Parameters.
constexpr int kIterationsEdit = 1088;
constexpr int kIterationsSpinner = 1089;
constexpr int kDummySizeEdit = 1090;
constexpr int kDummySizeSpinner = 1091;

// The modifier.
constexpr int kPickLandButton = 1016;
