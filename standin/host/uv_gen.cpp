/*
 * Supplies the default source of texture coordinates, whose whole state is one slot type.
 * UsesChannel turns that into a yes or no, from which the requirements, the marked channel and the
 * reported source follow, so these answers agree.
 */
#include "host/texmap.h"

namespace {

// Takes map channel 1 as it is and tiles it both ways or, in an environment slot, needs no channel at all.
class StandardUVGen final : public UVGen {
public:
    void GetClassName(CStr& className) override { className = "Placement"; }

    RefTargetHandle Clone(RemapDir& remap) override {
        auto* clone = new StandardUVGen;
        // The slot type is this class's own state, so a new member would have to be copied here
        // too.
        clone->slotType = slotType;
        BaseClone(this, clone, remap);
        return clone;
    }

    IOResult Save(ISave* isave) override { return isave->Write(&slotType, sizeof slotType); }
    IOResult Load(ILoad* iload) override { return iload->Read(&slotType, sizeof slotType) == IO_OK ? IO_OK : IO_ERROR; }

    void Update(TimeValue /*t*/, Interval& /*valid*/) override {}
    void Reset() override { slotType = MAPSLOT_TEXTURE; }
    Interval Validity(TimeValue /*t*/) override { return FOREVER; }

    ULONG Requirements(int /*subMtlNum*/) override { return UsesChannel() ? MTLREQ_UV : 0; }

    void MappingsRequired(int /*subMtlNum*/, BitArray& mapReq, BitArray& /*bumpReq*/) override {
        if (!UsesChannel()) return;
        // Channel 1 is the second bit, so an array of size 0 or 1 must grow to 2 before it can be
        // set.
        if (mapReq.GetSize() <= kChannel) mapReq.SetSize(kChannel + 1);
        mapReq.Set(kChannel);
    }

    void GetUVTransform(Matrix3& transform) override { transform = {}; }
    int GetTextureTiling() override { return U_WRAP | V_WRAP; }
    int GetUVWSource() override { return UsesChannel() ? UVWSRC_EXPLICIT : UVWSRC_WORLDXYZ; }
    // Answers 1 even in an environment slot, where GetUVWSource reports world coordinates instead.
    int GetMapChannel() override { return kChannel; }
    void InitSlotType(int type) override { slotType = type; }
    int SymFlags() override { return GetTextureTiling(); }

private:
    static constexpr int kChannel = 1;

    // Any slot type but MAPSLOT_ENVIRON, even an unknown number from a file, counts as using the
    // channel.
    bool UsesChannel() const { return slotType != MAPSLOT_ENVIRON; }

    int slotType = MAPSLOT_TEXTURE;
};

}  // namespace

UVGen* GetNewDefaultUVGen() { return new StandardUVGen; }
