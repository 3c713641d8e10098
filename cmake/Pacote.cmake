# The packages: `cpack -G DEB` makes one Debian package a component of cmake/Install.cmake, and
# `cpack -G TGZ` one archive of the whole install, run in the build folder (or with --config
# <build>/CPackConfig.cmake), under the prefix /usr (DEB) or a folder of its own (TGZ). Build in
# RelWithDebInfo for packages that ship: the binaries are stripped and their symbols go to a
# -dbgsym package each, where Debian keeps them (/usr/lib/debug/.build-id/). A packager sets
# CPACK_PACKAGE_CONTACT, the maintainer of the Debian packages, on the command line.
#
# The Debian packages, as a distribution names them:
#   libordenacaointerna<major>  biblioteca: the shared library (only when the library is shared)
#   libordenacaointerna-dev     desenvolvimento: headers, the library to link, the CMake package
#                               and the .pc file; asks for libhwy-dev when built with Highway
#   ordenacaointerna            programas: the three programs and their man pages; depends only on
#                               the libraries they load, as dpkg-shlibdeps finds them
#   ordenacaointerna-doc        documentacao: the README, the changelog and the API reference
# Each carries /usr/share/doc/<package>/copyright (machine-readable, from LICENSE) and
# changelog.gz (in Debian's format, its versions and dates from CHANGELOG.md), and its man pages
# compressed, as Debian policy asks; cmake/PacoteDebian.cmake puts them in at packing time, so that
# a plain install is left as it is.
set(CPACK_PACKAGE_NAME ordenacaointerna)
set(CPACK_PACKAGE_VENDOR ordenacaointerna)
set(ordenacaointerna_contato_padrao
  "ordenacaointerna maintainers <maintainers@ordenacaointerna.example>")
set(CPACK_PACKAGE_CONTACT ${ordenacaointerna_contato_padrao}
  CACHE STRING "The maintainer named in the Debian packages, as Name <address>")
# A build folder configured before 2.0 keeps the placeholder of then, which named no address.
if(CPACK_PACKAGE_CONTACT STREQUAL "ordenacaointerna maintainers")
  set(CPACK_PACKAGE_CONTACT ${ordenacaointerna_contato_padrao}
    CACHE STRING "The maintainer named in the Debian packages, as Name <address>" FORCE)
endif()
# CPack puts a summary of its own before each component's description unless this one is left at
# CPack's default: each description below opens with its own summary instead.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CPACK_PACKAGE_NAME} built using CMake")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_GENERATOR DEB TGZ)

# The components, each with its Debian name, section and descriptions. The first line of a
# description is its summary; the rest, each line begun with a space, the extended one.
set(ordenacaointerna_descricao_comum
  "ordenacaointerna is a C++17 library of internal-sorting components: items\n"
  "compared through a virtual three-way comparison, a min-heap priority queue,\n"
  "six partial sorts (selection, two insertions, heap, partial quicksort and a\n"
  "buffered method) over items and over any random-access range, a fast partial\n"
  "sort and selection with counted worst cases, and a heap with handles.")
string(CONCAT ordenacaointerna_descricao_comum ${ordenacaointerna_descricao_comum})
set(ordenacaointerna_componentes_deb)
if(BUILD_SHARED_LIBS)
  list(APPEND ordenacaointerna_componentes_deb biblioteca)
endif()
list(APPEND ordenacaointerna_componentes_deb desenvolvimento)
if(ORDENACAOINTERNA_INSTALL_PROGRAMS)
  list(APPEND ordenacaointerna_componentes_deb programas)
endif()
list(APPEND ordenacaointerna_componentes_deb documentacao)

set(CPACK_DEBIAN_BIBLIOTECA_PACKAGE_NAME libordenacaointerna${PROJECT_VERSION_MAJOR})
set(CPACK_DEBIAN_BIBLIOTECA_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_BIBLIOTECA_PACKAGE_MULTIARCH same)
set(CPACK_DEBIAN_BIBLIOTECA_DESCRIPTION
  "internal-sorting components in C++17 (shared library)\n${ordenacaointerna_descricao_comum}\n.\nThis package holds the shared library.")
set(CPACK_DEBIAN_DESENVOLVIMENTO_PACKAGE_NAME libordenacaointerna-dev)
set(CPACK_DEBIAN_DESENVOLVIMENTO_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DESENVOLVIMENTO_PACKAGE_MULTIARCH same)
set(CPACK_DEBIAN_DESENVOLVIMENTO_DESCRIPTION
  "internal-sorting components in C++17 (development files)\n${ordenacaointerna_descricao_comum}\n.\nThis package holds the headers, the library to link, the CMake package\n(find_package(ordenacaointerna)) and the pkg-config file.")
set(CPACK_DEBIAN_PROGRAMAS_PACKAGE_NAME ordenacaointerna)
set(CPACK_DEBIAN_PROGRAMAS_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PROGRAMAS_DESCRIPTION
  "programs that try and trace the ordenacaointerna partial sorts\n${ordenacaointerna_descricao_comum}\n.\nThis package holds sorttrial, which runs the six partial sorts on 20\nshuffled keys; queuetrial, which runs a min-heap session on the keys it\nreads; and sorttrace, which traces a method and writes the trace as JSON or\nas a page that plays it step by step, with their manual pages.")
set(CPACK_DEBIAN_DOCUMENTACAO_PACKAGE_NAME ordenacaointerna-doc)
set(CPACK_DEBIAN_DOCUMENTACAO_PACKAGE_SECTION doc)
set(CPACK_DEBIAN_DOCUMENTACAO_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DOCUMENTACAO_DESCRIPTION
  "internal-sorting components in C++17 (documentation)\n${ordenacaointerna_descricao_comum}\n.\nThis package holds the README, the changelog and the API reference.")

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${ordenacaointerna_componentes_deb})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE "")
# The binaries' debug information goes to the -dbgsym packages, and the binaries are stripped.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)

# The libraries the programs and a shared library load, as dpkg-shlibdeps finds them; our own
# shared library is found in this build.
find_program(ORDENACAOINTERNA_DPKG_SHLIBDEPS dpkg-shlibdeps
  DOC "dpkg-shlibdeps, for the dependencies of the Debian packages")
if(ORDENACAOINTERNA_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR})
endif()
# Between our own packages, the same version; the shared library's package says which package
# provides it (shlibs) and has the dynamic linker's cache refreshed by a trigger.
if(BUILD_SHARED_LIBS)
  set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
  set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY "=")
  # Maintainer scripts of our own take the place of CPack's, which call ldconfig themselves.
  set(CPACK_DEBIAN_BIBLIOTECA_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/cmake/debian/triggers
    ${PROJECT_SOURCE_DIR}/cmake/debian/postinst ${PROJECT_SOURCE_DIR}/cmake/debian/postrm)
  set(CPACK_DEBIAN_BIBLIOTECA_PACKAGE_CONTROL_STRICT_PERMISSION ON)
  set(ordenacaointerna_biblioteca_exata
    "${CPACK_DEBIAN_BIBLIOTECA_PACKAGE_NAME} (= ${PROJECT_VERSION})")
  set(CPACK_DEBIAN_DESENVOLVIMENTO_PACKAGE_DEPENDS ${ordenacaointerna_biblioteca_exata})
  set(CPACK_DEBIAN_PROGRAMAS_PACKAGE_DEPENDS ${ordenacaointerna_biblioteca_exata})
endif()
# Built with Highway, the installed CMake package and the headers ask for it: the development
# package depends on it; the programs, which load Highway's shared libraries alone, do not.
if(ORDENACAOINTERNA_COM_HIGHWAY)
  list(APPEND CPACK_DEBIAN_DESENVOLVIMENTO_PACKAGE_DEPENDS
    "libhwy-dev (>= ${ORDENACAOINTERNA_HWY_MINIMA})")
  list(JOIN CPACK_DEBIAN_DESENVOLVIMENTO_PACKAGE_DEPENDS ", "
    CPACK_DEBIAN_DESENVOLVIMENTO_PACKAGE_DEPENDS)
endif()

# What Debian policy asks of every package, put in at packing time (see the top of this file).
include(cmake/DocumentosDebian.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PacoteDebian.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/SimbolosDebian.cmake)
set(ORDENACAOINTERNA_DEB_COPYRIGHT ${PROJECT_BINARY_DIR}/debian/copyright)
set(ORDENACAOINTERNA_DEB_CHANGELOG ${PROJECT_BINARY_DIR}/debian/changelog)
set(ORDENACAOINTERNA_DEB_PACOTES)
foreach(componente IN LISTS ordenacaointerna_componentes_deb)
  string(TOUPPER ${componente} maiusculo)
  list(APPEND ORDENACAOINTERNA_DEB_PACOTES
    "${componente}=${CPACK_DEBIAN_${maiusculo}_PACKAGE_NAME}")
endforeach()
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake)
file(CONFIGURE OUTPUT ${CPACK_PROJECT_CONFIG_FILE} CONTENT
  "set(ORDENACAOINTERNA_DEB_COPYRIGHT \"${ORDENACAOINTERNA_DEB_COPYRIGHT}\")
set(ORDENACAOINTERNA_DEB_CHANGELOG \"${ORDENACAOINTERNA_DEB_CHANGELOG}\")
set(ORDENACAOINTERNA_DEB_PACOTES \"${ORDENACAOINTERNA_DEB_PACOTES}\")
")

# The source package, should anyone make one, holds what git would hold.
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build/" "/node_modules/")

include(CPack)

cpack_add_component(biblioteca DISPLAY_NAME "Library"
  DESCRIPTION "The shared library, when built shared, and the licence")
cpack_add_component(desenvolvimento DISPLAY_NAME "Development files"
  DESCRIPTION "Headers, the library to link, the CMake package and the pkg-config file")
cpack_add_component(programas DISPLAY_NAME "Programs"
  DESCRIPTION "sorttrial, queuetrial and sorttrace, with their man pages")
cpack_add_component(documentacao DISPLAY_NAME "Documentation"
  DESCRIPTION "The README, the changelog and the API reference")
