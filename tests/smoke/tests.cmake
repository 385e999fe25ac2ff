# Whole-program checks: the built ostrafel run as a process (single instance), and a
# screenshot of the real window under Xvfb for a person to look at.
if(TARGET ostrafel)
    add_executable(test_smoke ${CMAKE_CURRENT_LIST_DIR}/single_instance_test.cpp)
    target_link_libraries(test_smoke PRIVATE ostrafel_test_support GTest::gtest_main)
    target_compile_definitions(test_smoke PRIVATE OSTRAFEL_EXE="$<TARGET_FILE:ostrafel>")
    add_dependencies(test_smoke ostrafel)
    if(TARGET ostrafel_templates)
        add_dependencies(test_smoke ostrafel_templates)
    endif()
    gtest_discover_tests(test_smoke DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

    add_test(NAME smoke_screenshot
        COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/screenshot.sh $<TARGET_FILE:ostrafel>
                ${PROJECT_SOURCE_DIR}/build/screenshots)
    set_tests_properties(smoke_screenshot PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180)
endif()
