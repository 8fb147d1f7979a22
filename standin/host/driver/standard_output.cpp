/*
 * Adjusts a map's colours by an optional inversion and a level, and copies, saves and resets these
 * two settings. They are atomic, so cloning and saving go through plain values.
 */
#include "host/driver/standard_output.h"

#include <cmath>

namespace standin {
namespace {

struct StoredOutput {
    BOOL invert;
    float level;
};

}  // namespace

RefTargetHandle StandardOutput::Clone(RemapDir& remap) {
    auto* clone = new StandardOutput;
    clone->invert = invert.load();
    clone->level = level.load();
    BaseClone(this, clone, remap);
    return clone;
}

IOResult StandardOutput::Save(ISave* isave) {
    const StoredOutput stored{invert, level};
    return isave->Write(&stored, sizeof stored);
}

IOResult StandardOutput::Load(ILoad* iload) {
    StoredOutput stored{};
    // Both checks come before the first assignment, so a failed load leaves the present settings
    // alone.
    if (iload->Read(&stored, sizeof stored) != IO_OK || !std::isfinite(stored.level)) return IO_ERROR;
    invert = stored.invert != FALSE;
    level = stored.level;
    return IO_OK;
}

void StandardOutput::Reset() {
    invert = false;
    level = 1;
}

AColor StandardOutput::Filter(AColor color) {
    // Inversion comes before scaling: at level 2, a red of 0.25 becomes 0.75 and then 1.5, where
    // the other order would give 0.5. Alpha is not inverted.
    if (invert) color = {1 - color.r, 1 - color.g, 1 - color.b, color.a};
    return color * level;
}

void StandardOutput::SetOutputLevel(TimeValue /*t*/, float value) {
    level = value;
    NotifyDependents(FOREVER, PART_ALL, REFMSG_CHANGE);
}

}  // namespace standin

TextureOutput* GetNewDefaultTextureOutput() { return new standin::StandardOutput; }
