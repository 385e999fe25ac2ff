# Every shipped template, as the build encoded it, is accepted by the template
# tool's check with no warning.
if(TARGET ostrafel-template)
    foreach(name variablephp.tphp table.tphp javas.tjs _insert.php utility.tphp query.tphp
            input.tphp commODBC.tphp commMYSQL.tphp)
        add_test(NAME template_check.${name}
                 COMMAND ostrafel-template check ${PROJECT_BINARY_DIR}/templates/${name} --strict)
    endforeach()
endif()
