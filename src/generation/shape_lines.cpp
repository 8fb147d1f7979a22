/*
 * Evaluates a node's object, converts it to a spline shape and takes its polylines through the
 * object transform.
 */
#include "generation/shape_lines.h"

#include "common/converted_object.h"

std::vector<PolyLine> WorldLinesOf(INode* node) {
    Object* object = node ? node->GetObjectRef()->Eval(0).obj : nullptr;
    if (!object || !object->CanConvertToType(genericShapeClassID)) return {};

    PolyShape shape;
    // If the conversion fails, the shape stays empty and so does the result.
    if (const ConvertedObject<ShapeObject> spline(object, splineShapeClassID); spline) {
        spline->MakePolyShape(0, shape, PSHAPE_BUILTIN_STEPS, FALSE);
    }
    const Matrix3 tm = node->GetObjectTM(0);
    for (PolyLine& line : shape.lines) {
        for (PolyPt& point : line.pts) point.p = point.p * tm;
    }
    // The lines are a member of a local, which a plain return would copy.
    return std::move(shape.lines);
}
