# End-to-end tests of the written pages: the CLI writes them, PHP serves them on
# loopback, curl posts to them and the rows are checked in MariaDB. They skip
# without the private services (scripts/services) or without php and curl.
file(GLOB OSTRAFEL_E2E_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
if(OSTRAFEL_E2E_SOURCES AND TARGET ostrafel-cli)
    add_executable(test_e2e_pages ${OSTRAFEL_E2E_SOURCES})
    target_link_libraries(test_e2e_pages PRIVATE ostrafel_test_support GTest::gtest_main)
    target_compile_definitions(test_e2e_pages PRIVATE
        OSTRAFEL_CLI_PATH="$<TARGET_FILE:ostrafel-cli>")
    add_dependencies(test_e2e_pages ostrafel-cli)
    if(TARGET ostrafel_templates)
        add_dependencies(test_e2e_pages ostrafel_templates)
    endif()
    gtest_discover_tests(test_e2e_pages DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endif()
