# Language level, warnings, sanitizers and the compiler cache.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_COMPILE_WARNING_AS_ERROR ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

if(MSVC)
    add_compile_options(/W3 /permissive- /utf-8)
else()
    # Row tables name only the fields they need, hence no warning for the others.
    add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual
                        -Wno-missing-field-initializers)
    # Arrays and spans check their bounds in every build: a stray index must never reach a radio.
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

# The release program is built for size: it waits for the user and the radio, and starts sooner for being small.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    add_link_options("$<$<CONFIG:MinSizeRel>:LINKER:--gc-sections,--as-needed,-z,pack-relative-relocs>")
endif()

if(TL58_SANITIZERS)
    add_compile_options(-fsanitize=${TL58_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${TL58_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
