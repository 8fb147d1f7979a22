#pragma once

#include "host/object.h"

// An object seen as another type for the length of a scope. When that took a copy, the copy is deleted at the end.
template <typename Type>
class ConvertedObject {
public:
    // Converts at time 0. Empty when there is no object, or it cannot become that type.
    ConvertedObject(Object* source, Class_ID type)
        : source(source), object(source && source->CanConvertToType(type) ? source->ConvertToType(0, type) : nullptr) {}

    ~ConvertedObject() {
        if (object && object != source) object->DeleteThis();
    }

    ConvertedObject(const ConvertedObject&) = delete;
    ConvertedObject& operator=(const ConvertedObject&) = delete;

    explicit operator bool() const { return object != nullptr; }
    Type* operator->() const { return static_cast<Type*>(object); }

private:
    Object* source;
    Object* object;
};
