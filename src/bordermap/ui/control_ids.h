// The controls of the border map's rollout, kDialogBorderMap.
#pragma once

enum BorderMapControl {
    kDistanceEdit = 295,
    kDistanceSpinner = 302,
    kCMultEdit = 297,
    kCMultSpinner = 306,

    // The ramp, and its selected marker.
    kRampControl = 259,
    kPositionEdit = 300,
    kPositionSpinner = 309,
    kPositionInUnitsCheck = 251,
    kBaseSwatch = 284,
    kBaseMapButton = 289,
    kUseBaseMapCheck = 248,
    kTranspSwatch = 287,
    kTranspMapButton = 293,
    kUseTranspMapCheck = 255,
    kInTypeCombo = 275,
    kOutTypeCombo = 277,

    // The conditions that an edge must meet.
    kOpenEdgesCheck = 246,
    kSelectedEdgesCheck = 238,
    kComplanarCheck = 241,
    kAngleEdit = 296,
    kAngleSpinner = 304,
    kSmoothCheck = 239,
    kSmoothEqualsRadio = 240,
    kSmoothDifferenceRadio = 242,
    kMatIdCheck = 257,
    kMatIdEqualsRadio = 258,
    kMatIdDifferenceRadio = 262,
    kMatIdRangeCheck = 267,
    kMatId1Edit = 298,
    kMatId1Spinner = 307,
    kMatId2Edit = 299,
    kMatId2Spinner = 308,
    kAndRadio = 243,
    kOrRadio = 244,
};
