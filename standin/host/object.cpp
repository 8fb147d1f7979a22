/*
 * Offers each editable type that CanConvertToType accepts, adding its class ID and name at
 * matching places in the two lists.
 */
#include "host/object.h"

void Object::GetCollapseTypes(std::vector<Class_ID>& types, std::vector<CStr>& names) {
    const auto offer = [&](Class_ID type, const char* name) {
        if (!CanConvertToType(type)) return;
        types.push_back(type);
        names.emplace_back(name);
    };
    offer(triObjectClassID, "Triangle mesh");
    offer(polyObjectClassID, "Polygon mesh");
    offer(splineShapeClassID, "Spline");
}
