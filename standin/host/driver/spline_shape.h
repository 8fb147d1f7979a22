/*
 * Wraps a PolyShape as a scene object that can be converted, saved, drawn and picked. The shape is
 * a member, moved in by the constructor, assigned to the caller's by MakePolyShape and refilled by
 * Load.
 */
#pragma once

#include <utility>

#include "host/object.h"
#include "host/poly_shape.h"

namespace standin {

// The host's editable shape. Its segments are straight, so it needs no interpolation.
class SplineShape final : public ShapeObject {
public:
    explicit SplineShape(PolyShape shape = {}) : shape(std::move(shape)) {}

    Class_ID ClassID() override { return splineShapeClassID; }
    int CanConvertToType(Class_ID type) override { return type == splineShapeClassID || type == genericShapeClassID; }
    // Either accepted class is answered with this very object, not a new one, so a caller must
    // compare the pointers before it deletes the result as a temporary.
    Object* ConvertToType(TimeValue /*t*/, Class_ID type) override { return CanConvertToType(type) ? this : nullptr; }
    void MakePolyShape(TimeValue /*t*/, PolyShape& out, int /*steps*/, BOOL /*optimize*/) override { out = shape; }
    IOResult Save(ISave* isave) override;
    IOResult Load(ILoad* iload) override;

    using ShapeObject::Display;
    using ShapeObject::GetWorldBoundBox;
    int Display(TimeValue t, INode* node, ViewExp* vpt, int flags) override;
    int HitTest(TimeValue t, INode* node, int type, int crossing, int flags, IPoint2* point, ViewExp* vpt) override;
    void GetWorldBoundBox(TimeValue t, INode* node, ViewExp* vpt, Box3& box) override;

private:
    PolyShape shape;
};

}  // namespace standin
