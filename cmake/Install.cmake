# Installs the library, its public headers (under include/ordenacaointerna/), the package
# configuration for find_package(ordenacaointerna 1.1), the pkg-config file, the licence and the
# programs. Each block installs one kind of file; add a block for a new kind.
include(CMakePackageConfigHelpers)

set(ORDENACAOINTERNA_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/ordenacaointerna)

# The library, static or shared; the headers' folder is the exported include directory.
install(TARGETS ordenacaointerna
  EXPORT ordenacaointernaTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ordenacaointerna
  FILE_SET gerados DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ordenacaointerna)

# The CMake package.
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

# The pkg-config file. Its prefix is found from the file's own place, so the package works
# wherever it is installed (cmake --install --prefix included).
file(RELATIVE_PATH ORDENACAOINTERNA_PC_PREFIXO
  /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" ORDENACAOINTERNA_PC_PREFIXO "${ORDENACAOINTERNA_PC_PREFIXO}")
# With Highway the headers need its macro, and a static library its libraries.
set(ORDENACAOINTERNA_PC_CFLAGS "")
set(ORDENACAOINTERNA_PC_LIBS "")
if(ORDENACAOINTERNA_COM_HIGHWAY)
  set(ORDENACAOINTERNA_PC_CFLAGS " -DORDENACAOINTERNA_COM_HIGHWAY")
  if(NOT BUILD_SHARED_LIBS)
    set(ORDENACAOINTERNA_PC_LIBS " -lhwy_contrib -lhwy")
  endif()
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/ordenacaointerna.pc.in
  ${PROJECT_BINARY_DIR}/ordenacaointerna.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/ordenacaointerna.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# The licence and the documents a user of the package reads first.
install(FILES LICENSE README.md CHANGELOG.md
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/ordenacaointerna)

# The programs, as ordenacaointerna_add_program made them, with their man pages.
get_property(ordenacaointerna_programas GLOBAL PROPERTY ORDENACAOINTERNA_PROGRAMAS)
if(ordenacaointerna_programas)
  install(TARGETS ${ordenacaointerna_programas} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
foreach(programa IN LISTS ordenacaointerna_programas)
  if(EXISTS ${PROJECT_SOURCE_DIR}/docs/man/${programa}.1)
    install(FILES ${PROJECT_SOURCE_DIR}/docs/man/${programa}.1
      DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endforeach()
