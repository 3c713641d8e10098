# Installs the library, its public headers (under include/ordenacaointerna/), the package
# configuration for find_package(ordenacaointerna 2.0), the pkg-config file, the licence, the
# documents and the programs, each in one of four components (the API reference, when it is
# built, joins documentacao from Docs.cmake):
#   biblioteca       the shared library and the licence, when the library is built shared
#   desenvolvimento  the headers, the static library (and then the licence) or the shared one's
#                    link name, the CMake package and the pkg-config file
#   programas        the programs and their man pages (ORDENACAOINTERNA_INSTALL_PROGRAMS)
#   documentacao     the README, the changelog and the API reference
# `cmake --install <build> --component <name>` installs one of them; a plain install, and the
# packages of cmake/Pacote.cmake, hold them all. Each block installs one kind of file; add a block
# for a new kind.
include(CMakePackageConfigHelpers)

set(ORDENACAOINTERNA_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/ordenacaointerna)

# The library, static or shared; the headers' folder is the exported include directory.
install(TARGETS ordenacaointerna
  EXPORT ordenacaointernaTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT desenvolvimento
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT biblioteca
    NAMELINK_COMPONENT desenvolvimento
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT biblioteca
  FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
    COMPONENT desenvolvimento
  FILE_SET gerados DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
    COMPONENT desenvolvimento)

# The CMake package.
install(EXPORT ordenacaointernaTargets
  NAMESPACE ordenacaointerna::
  DESTINATION ${ORDENACAOINTERNA_CMAKE_DIR}
  COMPONENT desenvolvimento)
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
  DESTINATION ${ORDENACAOINTERNA_CMAKE_DIR}
  COMPONENT desenvolvimento)

# The pkg-config file. Its prefix is found from the file's own place, so the package works
# wherever it is installed (cmake --install --prefix included).
file(RELATIVE_PATH ORDENACAOINTERNA_PC_PREFIXO
  /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" ORDENACAOINTERNA_PC_PREFIXO "${ORDENACAOINTERNA_PC_PREFIXO}")
# With Highway a static library needs its libraries (the headers learn of it from their own
# generated configuration).
set(ORDENACAOINTERNA_PC_LIBS "")
if(ORDENACAOINTERNA_COM_HIGHWAY AND NOT BUILD_SHARED_LIBS)
  set(ORDENACAOINTERNA_PC_LIBS " -lhwy_contrib -lhwy")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/ordenacaointerna.pc.in
  ${PROJECT_BINARY_DIR}/ordenacaointerna.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/ordenacaointerna.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
  COMPONENT desenvolvimento)

# The licence, which travels with the library (in the static archive's component when there is no
# shared library), and the documents a user of the package reads first.
if(BUILD_SHARED_LIBS)
  set(componente_da_licenca biblioteca)
else()
  set(componente_da_licenca desenvolvimento)
endif()
install(FILES LICENSE
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/ordenacaointerna
  COMPONENT ${componente_da_licenca})
install(FILES README.md CHANGELOG.md
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/ordenacaointerna
  COMPONENT documentacao)

# The programs, as ordenacaointerna_add_program made them, with their man pages.
if(ORDENACAOINTERNA_INSTALL_PROGRAMS)
  get_property(ordenacaointerna_programas GLOBAL PROPERTY ORDENACAOINTERNA_PROGRAMAS)
  get_property(ordenacaointerna_manuais GLOBAL PROPERTY ORDENACAOINTERNA_MANUAIS)
  if(ordenacaointerna_programas)
    install(TARGETS ${ordenacaointerna_programas}
      RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT programas)
  endif()
  if(ordenacaointerna_manuais)
    install(FILES ${ordenacaointerna_manuais}
      DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT programas)
  endif()
endif()
