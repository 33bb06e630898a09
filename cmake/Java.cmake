# Compiles every Java source below FOLDER into <name>.jar at the top of the build folder. USES names another such
# target whose classes the sources need.
function(wren_add_jar name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER;USES" "")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_FOLDER}/*.java)
    set(classes ${CMAKE_CURRENT_BINARY_DIR}/${name}.classes)
    set(jar ${PROJECT_BINARY_DIR}/${name}.jar)

    set(options -J-XX:TieredStopAtLevel=1 --release 17 -encoding UTF-8 -Xlint:all)
    if(WREN_STRICT)
        list(APPEND options -Werror)
    endif()
    set(used)
    if(arg_USES)
        set(used ${PROJECT_BINARY_DIR}/${arg_USES}.jar)
        list(APPEND options -cp ${used})
    endif()

    add_custom_command(OUTPUT ${jar}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${classes}
        COMMAND ${Java_JAVAC_EXECUTABLE} ${options} -d ${classes} ${sources}
        COMMAND ${Java_JAR_EXECUTABLE} --create --no-compress --file ${jar} -C ${classes} .
        DEPENDS ${sources} ${arg_USES} ${used}
        COMMENT "Building ${name}.jar"
        VERBATIM)
    add_custom_target(${name} ALL DEPENDS ${jar})
endfunction()
