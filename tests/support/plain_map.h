/*
 * Answers shading calls from one fixed colour, lets a test set how long the map is valid, and
 * counts the maps still alive, which shows whether one was left undeleted.
 */
#pragma once

#include "host/texmap.h"

// A map of one colour, whose bump is that colour read as a vector.
class PlainMap final : public Texmap {
public:
    static inline int living = 0;

    const AColor color;
    Interval validity = FOREVER;

    explicit PlainMap(AColor color) : color(color) { ++living; }
    ~PlainMap() override { --living; }

    void GetClassName(CStr& className) override { className = "Plain"; }

    RefTargetHandle Clone(RemapDir& remap) override {
        // Only the colour is handed to the constructor; the clone's validity starts again at
        // FOREVER.
        auto* clone = new PlainMap(color);
        BaseClone(this, clone, remap);
        return clone;
    }

    // Narrows the caller's interval instead of replacing it, so limits set before stay.
    void Update(TimeValue /*t*/, Interval& valid) override { valid &= validity; }
    void Reset() override {}
    Interval Validity(TimeValue /*t*/) override { return validity; }

    AColor EvalColor(ShadeContext& /*sc*/) override { return color; }
    float EvalMono(ShadeContext& /*sc*/) override { return color.r; }
    Point3 EvalNormalPerturb(ShadeContext& /*sc*/) override { return {color.r, color.g, color.b}; }
};

constexpr AColor Grey(float level) { return {level, level, level, 1}; }
