# The programs look for their assets in ../share/vantrel, so the installed tree may be moved as a whole.
install(PROGRAMS $<TARGET_FILE:vantrel-player> DESTINATION bin RENAME vantrel)
install(PROGRAMS $<TARGET_FILE:vantrel-server> DESTINATION bin)
if(VANTREL_SHARED_LAYERS)
    install(TARGETS engine server platform framework game LIBRARY DESTINATION lib)
endif()

install(DIRECTORY ${ASSETS_OUT}/ DESTINATION share/vantrel PATTERN scenes EXCLUDE PATTERN *.licence.txt EXCLUDE)
install(DIRECTORY ${ASSETS_IN}/scenes DESTINATION share/vantrel PATTERN debug EXCLUDE PATTERN gallery EXCLUDE)
install(DIRECTORY ${ASSETS_OUT}/fonts DESTINATION share/doc/vantrel FILES_MATCHING PATTERN *.licence.txt)

install(FILES ${ASSETS_IN}/desktop/vantrel.svg DESTINATION share/icons/hicolor/scalable/apps)
# The entry names the program by its path, and the prefix is known only while installing.
install(CODE "configure_file(\"${ASSETS_IN}/desktop/vantrel.desktop.in\" \"${PROJECT_BINARY_DIR}/vantrel.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/vantrel.desktop DESTINATION share/applications)
