# Build helpers shared by every component.
#
# The device image is a folder laid out as the unit's storage. It is mapped
# as drive D: of the Wine prefix, and every program runs with its working
# directory there, so rooted paths such as "\DataStorage\..." resolve inside.

set(HEADUNIT_DEVICE_ROOT ${CMAKE_BINARY_DIR}/device CACHE PATH "Device image root")
set(HEADUNIT_SYSTEM_DIR ${HEADUNIT_DEVICE_ROOT}/ResidentFlash/System)
set(HEADUNIT_TEST_BIN_DIR ${CMAKE_BINARY_DIR}/tests)
# Where the build makes each program's image ids from its image table
# (device/artwork).
set(HEADUNIT_IMAGE_IDS_DIR ${CMAKE_BINARY_DIR}/image_ids)

foreach(dir
        ResidentFlash/System
        ResidentFlash/System/Images
        ResidentFlash/System/OmbrelTDMB
        DataStorage
        "SDMMC DISK"
        "USB DISK"
        TEMP
        windows)
    file(MAKE_DIRECTORY "${HEADUNIT_DEVICE_ROOT}/${dir}")
endforeach()

# Every test program runs under Wine through this launcher.
configure_file(${CMAKE_SOURCE_DIR}/tools/wine-env.sh.in ${CMAKE_BINARY_DIR}/wine-env.sh @ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/tools/wine-run)

# The Korean locale Wine takes the unit's ANSI code page 949 from, made in
# the build tree so that no locale of the system is needed
# (tools/wine-common.sh points LOCPATH here).
find_program(HEADUNIT_LOCALEDEF localedef REQUIRED)
set(HEADUNIT_LOCALE_DIR ${CMAKE_BINARY_DIR}/locale/ko_KR.UTF-8)
add_custom_command(OUTPUT ${HEADUNIT_LOCALE_DIR}/LC_CTYPE
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/locale
    COMMAND ${HEADUNIT_LOCALEDEF} -i ko_KR -f UTF-8 ${HEADUNIT_LOCALE_DIR}
    COMMENT "Making the Korean locale for Wine")
add_custom_target(wine_locale ALL DEPENDS ${HEADUNIT_LOCALE_DIR}/LC_CTYPE)

# headunit_device_program(<target> [DIR <path below the device root>])
# Places a program or DLL in the device image, by default in
# \ResidentFlash\System where the controller starts programs from.
#
# The image carries no debug information: Wine reads every section of a
# PE file it loads, and the debug sections are most of each file (a 12 MB
# controller is 1.2 MB without them). They go to "<file>.debug" beside it,
# which the file names in its debug link, so gdb and winedbg still find
# them.
function(headunit_device_program target)
    cmake_parse_arguments(ARG "" "DIR" "" ${ARGN})
    set(dir ${HEADUNIT_SYSTEM_DIR})
    if(ARG_DIR)
        set(dir "${HEADUNIT_DEVICE_ROOT}/${ARG_DIR}")
    endif()
    set_target_properties(${target} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY "${dir}"
        LIBRARY_OUTPUT_DIRECTORY "${dir}")
    set(file $<TARGET_FILE:${target}>)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_OBJCOPY} --only-keep-debug ${file} ${file}.debug
        COMMAND ${CMAKE_OBJCOPY} --strip-debug --add-gnu-debuglink=${file}.debug ${file}
        VERBATIM)
endfunction()

# headunit_test_program(<target>)
# A helper program that tests start (a peer window, a child that reports
# its arguments); it lives beside the test programs.
function(headunit_test_program target)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${HEADUNIT_TEST_BIN_DIR})
endfunction()

# headunit_gtest(<name> SOURCES ... [LIBS ...] [SERIAL] [TIMEOUT seconds])
# A GoogleTest program run by ctest under Wine. SERIAL marks tests that
# open windows with fixed titles or use the shared device image, which
# must not run beside each other.
function(headunit_gtest name)
    cmake_parse_arguments(ARG "SERIAL" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest test_main)
    headunit_test_program(${name})
    add_test(NAME ${name} COMMAND ${name})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
    if(ARG_SERIAL)
        set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
    endif()
endfunction()

# headunit_export_folder(<target>)
# Makes the headers of the folder that defines <target> includable by the
# target's users as "<folder name>/x.h", and nothing of its sibling folders:
# the include root is a folder in the build tree that holds only a link to
# this one.
function(headunit_export_folder target)
    get_filename_component(name ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${name} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# headunit_delay_import(<target> <def file>)
# An interface library for the DLL named in the .def file's LIBRARY line,
# whose functions (listed in the file) load the DLL at the first call into
# it rather than with the program: Wine loads every DLL a program imports,
# with all the DLLs it imports in turn, and runs their start-up before the
# program's own, so a DLL that is only needed later costs every start.
function(headunit_delay_import target def)
    find_program(HEADUNIT_DLLTOOL i686-w64-mingw32-dlltool REQUIRED)
    set(def ${CMAKE_CURRENT_SOURCE_DIR}/${def})
    set(library ${CMAKE_CURRENT_BINARY_DIR}/lib${target}.a)
    # Run where the library goes: dlltool names its symbols after the path.
    add_custom_command(OUTPUT ${library}
        COMMAND ${HEADUNIT_DLLTOOL} --kill-at --input-def ${def} --output-delaylib lib${target}.a
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
        DEPENDS ${def}
        VERBATIM)
    add_custom_target(${target}_import DEPENDS ${library})
    add_library(${target} INTERFACE)
    add_dependencies(${target} ${target}_import)
    target_link_libraries(${target} INTERFACE ${library})
    # A call through a dllimport declaration names only the IAT entry, and
    # ld then drops the member's stub that loads the DLL, leaving the entry
    # zero (a call to address 0); naming every stub keeps them all.
    set(exports FALSE)
    file(STRINGS ${def} lines)
    foreach(line ${lines})
        string(STRIP "${line}" line)
        if(line STREQUAL "EXPORTS")
            set(exports TRUE)
        elseif(exports AND line MATCHES "^[A-Za-z_][A-Za-z0-9_]*@[0-9]+$")
            target_link_options(${target} INTERFACE "LINKER:-u,_${line}")
        endif()
    endforeach()
endfunction()
