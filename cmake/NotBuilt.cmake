# What the build names but does not build yet, one entry a line. A piece
# that lands removes its line here; the configure step fails until it does.

# Folders named in a component list that have no CMakeLists.txt yet,
# relative to the source root. Any other named folder without one stops the
# configure step.
set(HEADUNIT_FOLDERS_NOT_BUILT
)

# The unit's programs not built yet, by target name: the system tests put
# the GUI stub at such a program's path, and only there.
set(HEADUNIT_PROGRAMS_NOT_BUILT
)

# Called once every component is in: a listed program that is built now
# must leave the list.
function(headunit_check_not_built)
    foreach(program ${HEADUNIT_PROGRAMS_NOT_BUILT})
        if(TARGET ${program})
            message(FATAL_ERROR "${program} is built now: remove it from "
                                "HEADUNIT_PROGRAMS_NOT_BUILT in cmake/NotBuilt.cmake")
        endif()
    endforeach()
endfunction()
