# headunit_add_subdirectories(<name>...)
# Adds each named sub-folder, in the given order. A named folder without a
# CMakeLists.txt stops the configure step, unless it is listed as not built
# yet (cmake/NotBuilt.cmake); a listed folder that has one is an error too.
function(headunit_add_subdirectories)
    foreach(sub ${ARGN})
        file(RELATIVE_PATH path ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${sub})
        set(present FALSE)
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/CMakeLists.txt)
            set(present TRUE)
        endif()
        if(path IN_LIST HEADUNIT_FOLDERS_NOT_BUILT)
            if(present)
                message(FATAL_ERROR "${path} has a CMakeLists.txt now: remove it from "
                                    "HEADUNIT_FOLDERS_NOT_BUILT in cmake/NotBuilt.cmake")
            endif()
        elseif(present)
            add_subdirectory(${sub})
        else()
            message(FATAL_ERROR "${path} is named in the build but has no CMakeLists.txt "
                                "(a component not built yet belongs in cmake/NotBuilt.cmake)")
        endif()
    endforeach()
endfunction()
