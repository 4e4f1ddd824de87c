# The MFC layer across processes: a program built only on it, started
# twice by the test.
add_executable(mfc_probe WIN32 ${CMAKE_CURRENT_LIST_DIR}/mfc_probe.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mfc_probe_protocol.h)
target_link_libraries(mfc_probe PRIVATE platform_mfc)
headunit_test_program(mfc_probe)

headunit_gtest(mfc_probe_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/mfc_probe_test.cpp ${CMAKE_CURRENT_LIST_DIR}/mfc_probe_protocol.h
    LIBS test_support)
add_dependencies(mfc_probe_test mfc_probe)
target_compile_definitions(mfc_probe_test PRIVATE
    MFC_PROBE_EXE=L"${HEADUNIT_TEST_BIN_DIR}/mfc_probe.exe")
