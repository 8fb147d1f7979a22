#pragma once

#include "common/module.h"
#include "host/class_desc.h"

// What the descriptors of the module's classes have in common. Each adds its names and its family.
template <typename Class>
class ModuleClassDesc : public ClassDesc2 {
public:
    BOOL IsPublic() override { return TRUE; }
    ReferenceTarget* Create(BOOL /*loading*/) override { return new Class; }
    Class_ID ClassID() override { return Class::kClassId; }
    HINSTANCE HInstance() override { return hInstance; }
};
