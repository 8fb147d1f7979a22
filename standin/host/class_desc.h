// How a module tells the host of its classes.
#pragma once

#include <vector>

#include "host/reference.h"

class IAutoMParamDlg;
class IMtlParams;
class MtlBase;
class ParamBlockDesc2;

// One static instance for each class. A text that it answers may be overwritten by the next call into the module.
class ClassDesc2 {
public:
    virtual ~ClassDesc2() = default;

    virtual BOOL IsPublic() = 0;
    // A new instance that nobody holds yet.
    virtual ReferenceTarget* Create(BOOL loading) = 0;
    virtual const char* ClassName() = 0;
    virtual SClass_ID SuperClassID() = 0;
    virtual Class_ID ClassID() = 0;
    virtual const char* Category() = 0;
    virtual const char* InternalName() = 0;
    // The module that holds the texts and dialogs which the class's block descriptors name.
    virtual HINSTANCE HInstance() = 0;

    // Builds each P_AUTO_CONSTRUCT block with its defaults and makes it the owner's reference.
    void MakeAutoParamBlocks(ReferenceMaker* owner);

    // Open and close the rollouts of the object's P_AUTO_UI blocks in the command panel.
    void BeginEditParams(IObjParam* ip, ReferenceMaker* object, ULONG flags, Animatable* prev);
    void EndEditParams(IObjParam* ip, ReferenceMaker* object, ULONG flags, Animatable* next);
    // Opens them in the material editor, which owns the answer.
    IAutoMParamDlg* CreateParamDlgs(HWND hwMtlEdit, IMtlParams* imp, MtlBase* map);

private:
    friend class ParamBlockDesc2;

    std::vector<ParamBlockDesc2*> blockDescs;  // Each adds itself when it is constructed.
};

// A module exports these four functions by name.
extern "C" {
const char* LibDescription();
int LibNumberClasses();
ClassDesc2* LibClassDesc(int index);
ULONG LibVersion();
}
