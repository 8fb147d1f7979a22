# Finds Triangle as the target Triangle::Triangle: an installed one first, else the one that scripts/setup unpacked.
set(unpacked ${PROJECT_SOURCE_DIR}/build/triangle/usr)
find_path(Triangle_INCLUDE_DIR triangle.h PATHS ${unpacked}/include)
find_library(Triangle_LIBRARY triangle PATHS ${unpacked}/lib)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Triangle
    REQUIRED_VARS Triangle_LIBRARY Triangle_INCLUDE_DIR
    REASON_FAILURE_MESSAGE "Run scripts/setup.")

if(Triangle_FOUND AND NOT TARGET Triangle::Triangle)
    add_library(Triangle::Triangle SHARED IMPORTED)
    set_target_properties(Triangle::Triangle PROPERTIES
        IMPORTED_LOCATION ${Triangle_LIBRARY}
        INTERFACE_INCLUDE_DIRECTORIES ${Triangle_INCLUDE_DIR})
endif()
