# The SQL tools' tests also run the script and page commands of ostrafel-cli.
if(TARGET test_core_sqltools AND TARGET ostrafel-cli)
    add_dependencies(test_core_sqltools ostrafel-cli)
    target_compile_definitions(test_core_sqltools PRIVATE
        OSTRAFEL_CLI_PATH="$<TARGET_FILE:ostrafel-cli>")
endif()
