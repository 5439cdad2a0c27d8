# The help book: the pages of resources/help go to Resources/help.
file(GLOB KESTMAR_HELP_PAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/help/*.html)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/help.stamp
  COMMAND ${CMAKE_COMMAND} -E remove_directory ${KESTMAR_RESOURCES_DIR}/help
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KESTMAR_RESOURCES_DIR}/help
  COMMAND ${CMAKE_COMMAND} -E copy ${KESTMAR_HELP_PAGES} ${KESTMAR_RESOURCES_DIR}/help/
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/help.stamp
  DEPENDS ${KESTMAR_HELP_PAGES}
  COMMENT "Copying the help book")
add_custom_target(kestmar_help DEPENDS ${CMAKE_BINARY_DIR}/help.stamp)
add_dependencies(kestmar_resources kestmar_help)
