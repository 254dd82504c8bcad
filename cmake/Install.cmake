# The program finds its help and its default data beside itself, so the three share a folder, with a link in bin/.

include(GNUInstallDirs)
if(WIN32)
    set(program_folder .)
else()
    set(program_folder lib/tl58)
    file(CREATE_LINK ../${program_folder}/tl58 ${PROJECT_BINARY_DIR}/tl58-link SYMBOLIC)
    install(FILES ${PROJECT_BINARY_DIR}/tl58-link DESTINATION bin RENAME tl58)
    install(FILES res/tl58.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES res/tl58.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps)
endif()

install(TARGETS tl58 DESTINATION ${program_folder})
install(FILES res/tl58.html DESTINATION ${program_folder})
install(DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Data DESTINATION ${program_folder} FILES_MATCHING PATTERN "DEFAULT?.TL?")
