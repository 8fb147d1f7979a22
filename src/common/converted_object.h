#pragma once

#include <new>

#include "host/object.h"

// An object seen as another type for the length of a scope. When that took a copy, the copy is deleted at the end.
template <typename Type>
class ConvertedObject {
public:
    // Converts at time 0. Empty when there is no object, or it cannot become that type. One that can, and yet gives
    // nothing, has run out of memory: that throws like any failed allocation.
    ConvertedObject(Object* source, Class_ID type) : source(source) {
        if (!source || !source->CanConvertToType(type)) return;
        object = source->ConvertToType(0, type);
        if (!object) throw std::bad_alloc();
    }

    ~ConvertedObject() {
        if (object && object != source) object->DeleteThis();
    }

    ConvertedObject(const ConvertedObject&) = delete;
    ConvertedObject& operator=(const ConvertedObject&) = delete;

    explicit operator bool() const { return object != nullptr; }
    Type* operator->() const { return static_cast<Type*>(object); }

private:
    Object* source;
    Object* object = nullptr;
};
