# Each folder of src/ is a library that stands on the folder declared before it.

# tl58_folder(<folder> [QT] [libraries...]) makes the target tl58_<folder>, with "/" spelt "_".
function(tl58_folder folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "QT" "" "")
    string(REPLACE "/" "_" target tl58_${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    get_property(below GLOBAL PROPERTY TL58_TOP_TARGET)
    set_property(GLOBAL PROPERTY TL58_TOP_TARGET ${target})
    set_property(GLOBAL APPEND PROPERTY TL58_FOLDERS ${folder})
    tl58_check_includes(${sources})

    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${below} ${arg_UNPARSED_ARGUMENTS})
    set_target_properties(${target} PROPERTIES AUTOMOC ${arg_QT})
endfunction()

# Refuses an include of a folder that has not been declared yet.
function(tl58_check_includes)
    get_property(folders GLOBAL PROPERTY TL58_FOLDERS)
    list(JOIN folders "|" allowed)
    foreach(source IN LISTS ARGN)
        file(STRINGS ${source} includes REGEX "^#include \"")
        list(FILTER includes EXCLUDE REGEX "\"(${allowed})/")
        if(includes)
            message(SEND_ERROR "${source} reaches into a folder that stands on it: ${includes}")
        endif()
    endforeach()
endfunction()
