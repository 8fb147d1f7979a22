// Texture maps, and the two standard parts that they are built from.
#pragma once

#include <utility>

#include "host/bit_array.h"
#include "host/color.h"
#include "host/matrix.h"
#include "host/reference.h"

class IMtlParams;
class ParamDlg;
class ShadeContext;
class TexHandleMaker;
class Texmap;
class UVGen;
struct BITMAPINFO;

// What a map needs of the renderer.
constexpr ULONG MTLREQ_UV = 0x08;

// The kinds of slot that a map can be put in.
constexpr int MAPSLOT_TEXTURE = 0;
constexpr int MAPSLOT_ENVIRON = 1;

// Where texture coordinates come from: a map channel, or the place in the world.
constexpr int UVWSRC_EXPLICIT = 0;
constexpr int UVWSRC_WORLDXYZ = 3;

// The directions in which a texture repeats.
constexpr int U_WRAP = 0x1;
constexpr int V_WRAP = 0x2;

class ISubMap {
public:
    virtual ~ISubMap() = default;

    virtual int NumSubTexmaps() { return 0; }
    virtual Texmap* GetSubTexmap(int /*i*/) { return nullptr; }
    virtual void SetSubTexmap(int /*i*/, Texmap* /*map*/) {}
    virtual CStr GetSubTexmapSlotName(int /*i*/) { return {}; }
    // The slot's name with its map's, as an animation editor lists it.
    CStr GetSubTexmapTVName(int i);
    // Points one of the dialogs added to the map's own at this map's part. FALSE when the map does not know it.
    virtual BOOL SetDlgThing(ParamDlg* /*dialog*/) { return FALSE; }
};

// What the material editor edits. Update, Reset, Load and Clone are never called while the object is being shaded.
class MtlBase : public ReferenceTarget, public ISubMap {
public:
    int gbufID = 0;

    // Copies the base data: the name and the G-buffer ID.
    MtlBase& operator=(const MtlBase& other);
    void SetName(CStr text) { name = std::move(text); }
    // The name, then the class name in brackets.
    CStr GetFullName();

    // The base data, inside a chunk that the caller has opened.
    IOResult Save(ISave* isave) override;
    IOResult Load(ILoad* iload) override;

    // Prepares for shading at time t, and narrows `valid` to the times for which that holds.
    virtual void Update(TimeValue t, Interval& valid) = 0;
    virtual void Reset() = 0;
    virtual Interval Validity(TimeValue t) = 0;
    // Opens the rollouts. The editor owns the answer.
    virtual ParamDlg* CreateParamDlg(HWND /*hwMtlEdit*/, IMtlParams* /*imp*/) { return nullptr; }

    // What the renderer must supply.
    virtual ULONG LocalRequirements(int /*subMtlNum*/) { return 0; }
    virtual void LocalMappingsRequired(int /*subMtlNum*/, BitArray& /*mapReq*/, BitArray& /*bumpReq*/) {}

    // The picture that a viewport shows for the map.
    virtual BOOL SupportTexDisplay() { return FALSE; }
    virtual void ActivateTexDisplay(BOOL /*on*/) {}
    virtual DWORD_PTR GetActiveTexHandle(TimeValue /*t*/, TexHandleMaker& /*maker*/) { return 0; }

private:
    CStr name;
};

class Texmap : public MtlBase {
public:
    SClass_ID SuperClassID() override { return TEXMAP_CLASS_ID; }

    // Called by any number of rendering threads at once.
    virtual AColor EvalColor(ShadeContext& sc) = 0;
    virtual float EvalMono(ShadeContext& sc) = 0;
    virtual Point3 EvalNormalPerturb(ShadeContext& sc) = 0;

    // The caller owns the answer, which may be null. A forced size of 0 leaves the size to the maker.
    virtual BITMAPINFO* GetVPDisplayDIB(TimeValue /*t*/, TexHandleMaker& /*maker*/, Interval& /*valid*/, BOOL /*mono*/,
                                        int /*forceW*/, int /*forceH*/) {
        return nullptr;
    }

    virtual UVGen* GetTheUVGen() { return nullptr; }
    virtual void GetUVTransform(Matrix3& transform) { transform = {}; }
    virtual int GetTextureTiling() { return 0; }
    virtual int GetUVWSource() { return UVWSRC_EXPLICIT; }
    virtual int GetMapChannel() { return 1; }
    virtual void InitSlotType(int /*slotType*/) {}
    virtual void SetOutputLevel(TimeValue /*t*/, float /*level*/) {}
    virtual BOOL IsLocalOutputMeaningful(ShadeContext& /*sc*/) { return FALSE; }
};

// A map made of other maps.
class MultiTex : public Texmap {};

// Where a map's texture coordinates come from.
class UVGen : public MtlBase {
public:
    SClass_ID SuperClassID() override { return UVGEN_CLASS_ID; }

    virtual ULONG Requirements(int subMtlNum) = 0;
    virtual void MappingsRequired(int subMtlNum, BitArray& mapReq, BitArray& bumpReq) = 0;
    virtual void GetUVTransform(Matrix3& transform) = 0;
    virtual int GetTextureTiling() = 0;
    virtual int GetUVWSource() = 0;
    virtual int GetMapChannel() = 0;
    virtual void InitSlotType(int slotType) = 0;
    virtual int SymFlags() = 0;
};

// The last adjustment of a map's colour.
class TextureOutput : public MtlBase {
public:
    SClass_ID SuperClassID() override { return TEXOUTPUT_CLASS_ID; }

    // Called by any number of rendering threads at once.
    virtual AColor Filter(AColor color) = 0;
    virtual void SetOutputLevel(TimeValue t, float level) = 0;
};

// New objects that nobody holds yet.
UVGen* GetNewDefaultUVGen();
TextureOutput* GetNewDefaultTextureOutput();
