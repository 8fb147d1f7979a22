// The controls of the terrain's and the modifier's rollouts. An ID means something only within its dialog.
#pragma once

// Every rollout with a list.
constexpr int kNodeList = 1179;
constexpr int kAddButton = 1022;
constexpr int kRemoveButton = 1023;

// Insert and UVWMap.
constexpr int kUpButton = 1013;
constexpr int kDownButton = 1014;

// Splines and Platforms.
constexpr int kBaseIdEdit = 1119;
constexpr int kBaseIdSpinner = 1120;

// Platforms.
constexpr int kSlopeUpEdit = 1115;
constexpr int kSlopeUpSpinner = 1116;
constexpr int kSlopeDownEdit = 1117;
constexpr int kSlopeDownSpinner = 1118;
constexpr int kSlopeUpIdEdit = 1121;
constexpr int kSlopeUpIdSpinner = 1122;
constexpr int kSlopeDownIdEdit = 1123;
constexpr int kSlopeDownIdSpinner = 1124;

// Insert.
constexpr int kInsertIdEdit = 1119;
constexpr int kInsertIdSpinner = 1120;
constexpr int kSetIdRadio = 1121;
constexpr int kNoneRadio = 1122;
constexpr int kHoleRadio = 1123;
constexpr int kRegionRadio = 1139;
constexpr int kSplitCheck = 1124;

// UVWMap.
constexpr int kStripChannelEdit = 1125;
constexpr int kStripChannelSpinner = 1126;
constexpr int kStripWidthEdit = 1127;
constexpr int kStripWidthSpinner = 1128;
constexpr int kStripAngleEdit = 1129;
constexpr int kStripAngleSpinner = 1130;
constexpr int kGlobalChannelEdit = 1131;
constexpr int kGlobalChannelSpinner = 1132;
constexpr int kGlobalWidthEdit = 1133;
constexpr int kGlobalWidthSpinner = 1134;
constexpr int kGlobalAngleEdit = 1135;
constexpr int kGlobalAngleSpinner = 1136;
constexpr int kStripZoneEdit = 1137;
constexpr int kStripZoneSpinner = 1138;
constexpr int kUpdateButton = 253;

// Parameters.
constexpr int kVersionLabel = 2983;
constexpr int kIterationsEdit = 1088;
constexpr int kIterationsSpinner = 1089;
constexpr int kDummySizeEdit = 1090;
constexpr int kDummySizeSpinner = 1091;
constexpr int kGenerateButton = 253;

// The modifier.
constexpr int kPickLandButton = 1016;
