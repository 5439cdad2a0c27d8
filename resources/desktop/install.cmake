# Installing: the program in bin/, its Resources folder beside bin/, and the
# desktop entry and MIME type that let the desktop open ".7zi" case files
# with it (install under a prefix of its own, such as /opt/dovavezurov).
include(GNUInstallDirs)
install(TARGETS dovavezurov RUNTIME DESTINATION bin)
install(DIRECTORY ${KESTMAR_RESOURCES_DIR}/ DESTINATION Resources)
# The desktop entry names the installed program, so it is written at install time.
install(CODE "
  set(KESTMAR_INSTALLED_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/bin/dovavezurov\")
  configure_file(\"${CMAKE_SOURCE_DIR}/resources/desktop/dovavezurov.desktop.in\"
                 \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/dovavezurov.desktop\" @ONLY)
  message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/dovavezurov.desktop\")
")
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/dovavezurov-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME dovavezurov.xml)
