# headunit_add_subdirectories(<name>...)
# Adds each named sub-folder that has a CMakeLists.txt, in the given order,
# so components can land one at a time without editing a shared list.
function(headunit_add_subdirectories)
    foreach(sub ${ARGN})
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/CMakeLists.txt)
            add_subdirectory(${sub})
        endif()
    endforeach()
endfunction()
