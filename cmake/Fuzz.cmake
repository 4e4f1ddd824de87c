# Fuzz targets for the readers of outside input.
#
# A reader is fuzzed natively on this machine, as a 32-bit Linux program
# built with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# (the separate project in fuzz/native). Components declare their targets
# here, beside their tests; the fuzz folder, added last, hands the list to
# the native build and adds one replay test per target to ctest.
#
# headunit_fuzz_target(<name>
#     SOURCES <target source> <reader sources>...
#     [INCLUDES <include folders>...]
#     [DEFINITIONS <preprocessor definitions>...]
#     [CORPUS <folder>]           # default fuzz/<name> beside the caller
#     [SEED_FILES <files made by the build>...]
#     [DICTIONARY <libFuzzer dictionary>]
#     [MAX_LEN <bytes>]
#     [NATIVE_WCHAR])
#
# Paths are relative to the calling folder. The corpus folder holds
# seeds/ (small valid files and edge cases) and found/ (the minimized
# inputs of past findings, kept as regression fixtures); the replay test
# runs the target over both and over SEED_FILES.
#
# The readers are built with a 16-bit wchar_t, as on the unit, over the
# shim in fuzz/shim. NATIVE_WCHAR keeps the host's 32-bit wchar_t for a
# reader that needs the C library's wide streams or formatted input,
# which the shim does not provide; its texts still hold UTF-16 units.
function(headunit_fuzz_target name)
    cmake_parse_arguments(ARG "NATIVE_WCHAR" "CORPUS;DICTIONARY;MAX_LEN"
                          "SOURCES;INCLUDES;DEFINITIONS;SEED_FILES" ${ARGN})
    if(NOT ARG_SOURCES)
        message(FATAL_ERROR "headunit_fuzz_target(${name}): no SOURCES")
    endif()
    if(NOT ARG_CORPUS)
        set(ARG_CORPUS fuzz/${name})
    endif()
    foreach(kind SOURCES INCLUDES SEED_FILES)
        set(absolute)
        foreach(path ${ARG_${kind}})
            get_filename_component(path "${path}" ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
            list(APPEND absolute "${path}")
        endforeach()
        set(ARG_${kind} ${absolute})
    endforeach()
    foreach(one CORPUS DICTIONARY)
        if(ARG_${one})
            get_filename_component(ARG_${one} "${ARG_${one}}" ABSOLUTE
                                   BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
        endif()
    endforeach()
    if(NOT EXISTS "${ARG_CORPUS}/seeds")
        message(FATAL_ERROR "headunit_fuzz_target(${name}): no seeds in ${ARG_CORPUS}/seeds")
    endif()

    get_property(known GLOBAL PROPERTY HEADUNIT_FUZZ_TARGETS)
    if(name IN_LIST known)
        message(FATAL_ERROR "headunit_fuzz_target(${name}): declared twice")
    endif()
    set_property(GLOBAL APPEND PROPERTY HEADUNIT_FUZZ_TARGETS ${name})
    foreach(field SOURCES INCLUDES DEFINITIONS SEED_FILES CORPUS DICTIONARY MAX_LEN NATIVE_WCHAR)
        set_property(GLOBAL PROPERTY HEADUNIT_FUZZ_${name}_${field} "${ARG_${field}}")
    endforeach()
endfunction()
