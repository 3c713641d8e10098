# The packages: `cpack -G DEB` makes one Debian package and `cpack -G TGZ` one archive, run in the
# build folder (or with --config <build>/CPackConfig.cmake), each holding the whole install, every
# component of cmake/Install.cmake, under the prefix /usr (DEB) or a folder of its own (TGZ).
# Build in Release for a package. A packager may set CPACK_PACKAGE_CONTACT, the maintainer of the
# Debian package, on the command line.
set(CPACK_PACKAGE_NAME ordenacaointerna)
set(CPACK_PACKAGE_VENDOR ordenacaointerna)
set(CPACK_PACKAGE_CONTACT "ordenacaointerna maintainers" CACHE STRING
  "The maintainer named in the Debian package")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_STRIP_FILES OFF)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
# The libraries the programs and a shared library need, as dpkg-shlibdeps finds them.
find_program(ORDENACAOINTERNA_DPKG_SHLIBDEPS dpkg-shlibdeps
  DOC "dpkg-shlibdeps, for the dependencies of the Debian package")
if(ORDENACAOINTERNA_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()

# Built with Highway, the installed CMake package and .pc file ask for it, so the Debian package
# depends on it (the libraries found by dpkg-shlibdeps are added to this).
if(ORDENACAOINTERNA_COM_HIGHWAY)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libhwy-dev (>= ${ORDENACAOINTERNA_HWY_MINIMA})")
endif()

# The source package, should anyone make one, holds what git would hold.
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build/" "/node_modules/")

include(CPack)

cpack_add_component(biblioteca DISPLAY_NAME "Library"
  DESCRIPTION "The shared library, when built shared, and the licence")
cpack_add_component(desenvolvimento DISPLAY_NAME "Development files"
  DESCRIPTION "Headers, the library to link, the CMake package and the pkg-config file"
  DEPENDS biblioteca)
cpack_add_component(programas DISPLAY_NAME "Programs"
  DESCRIPTION "sorttrial, queuetrial and sorttrace, with their man pages" DEPENDS biblioteca)
cpack_add_component(documentacao DISPLAY_NAME "Documentation"
  DESCRIPTION "The README, the changelog and the API reference")
