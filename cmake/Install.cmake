# Installs the library, its public headers and the two programs, with a package configuration
# so that other projects can find_package(ordenacaointerna 1.0) and link
# ordenacaointerna::ordenacaointerna.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(ORDENACAOINTERNA_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/ordenacaointerna)

install(TARGETS ordenacaointerna
  EXPORT ordenacaointernaTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(TARGETS sorttrial queuetrial RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The programs' man pages, for `man sorttrial` and `man queuetrial`.
install(FILES ${PROJECT_SOURCE_DIR}/docs/man/sorttrial.1 ${PROJECT_SOURCE_DIR}/docs/man/queuetrial.1
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

install(EXPORT ordenacaointernaTargets
  NAMESPACE ordenacaointerna::
  DESTINATION ${ORDENACAOINTERNA_CMAKE_DIR})

configure_package_config_file(
  ${CMAKE_CURRENT_LIST_DIR}/ordenacaointernaConfig.cmake.in
  ${PROJECT_BINARY_DIR}/ordenacaointernaConfig.cmake
  INSTALL_DESTINATION ${ORDENACAOINTERNA_CMAKE_DIR})
write_basic_package_version_file(
  ${PROJECT_BINARY_DIR}/ordenacaointernaConfigVersion.cmake
  VERSION ${PROJECT_VERSION}
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/ordenacaointernaConfig.cmake
  ${PROJECT_BINARY_DIR}/ordenacaointernaConfigVersion.cmake
  DESTINATION ${ORDENACAOINTERNA_CMAKE_DIR})
