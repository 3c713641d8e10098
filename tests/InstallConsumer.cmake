# The installed package, as another project takes it. Installs a build of ordenacaointerna to a
# fresh prefix under WORK_DIR, checks the installed layout and that the version is VERSION in the
# header, the package version file, the .pc file and the man pages, then serves two consumers
# from the prefix: examples/consumer through find_package (a shared library of its own on top of
# ours, and a program), and an example compiled with the flags of `pkg-config --cflags --libs`.
#
# With BUILD_DIR, the build installed is that one (with PROGRAMS, its programs, and with
# REFERENCE on, the API reference); otherwise the library alone is configured and built from
# SOURCE_DIR with BUILD_SHARED_LIBS=SHARED. With PACKAGE (DEB or TGZ), BUILD_DIR is not installed
# but packed by cpack (CPACK the program) and the package unpacked instead: the .deb installed by
# dpkg into a scratch root (DPKG the program), the archive extracted. Run with cmake -P, with
# CXX the compiler.
include(${CMAKE_CURRENT_LIST_DIR}/Roda.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
set(prefixo ${WORK_DIR}/prefix)

if(NOT BUILD_DIR)
  set(BUILD_DIR ${WORK_DIR}/library)
  roda(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR} -DCMAKE_CXX_COMPILER=${CXX}
       -DBUILD_SHARED_LIBS=${SHARED} -DORDENACAOINTERNA_PROGRAMS=OFF -DORDENACAOINTERNA_TESTS=OFF
       -DORDENACAOINTERNA_BENCHMARKS=OFF -DORDENACAOINTERNA_DOCS=OFF)
  roda(${CMAKE_COMMAND} --build ${BUILD_DIR})
endif()
if(NOT PACKAGE)
  roda(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefixo})
else()
  roda(${CPACK} -G ${PACKAGE} --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR}/pacotes)
  if(PACKAGE STREQUAL "DEB")
    set(padrao *.deb)
  else()
    set(padrao *.tar.gz)
  endif()
  file(GLOB pacote ${WORK_DIR}/pacotes/${padrao})
  list(LENGTH pacote quantos)
  if(NOT quantos EQUAL 1)
    message(FATAL_ERROR "expected one ${padrao} from cpack -G ${PACKAGE}, found: ${pacote}")
  endif()
  message(STATUS "packed ${pacote}")
  set(raiz ${WORK_DIR}/raiz)
  if(PACKAGE STREQUAL "DEB")
    # A dpkg database of its own, so that nothing of the machine's is read or changed; the
    # libraries the package depends on are the machine's, outside the scratch root.
    file(MAKE_DIRECTORY ${raiz}/var/lib/dpkg/info ${raiz}/var/lib/dpkg/updates)
    file(TOUCH ${raiz}/var/lib/dpkg/status)
    roda(${DPKG} --root=${raiz} --admindir=${raiz}/var/lib/dpkg --log=${WORK_DIR}/dpkg.log
         --force-not-root --force-depends --install ${pacote})
    roda(${DPKG} --root=${raiz} --admindir=${raiz}/var/lib/dpkg --status ordenacaointerna)
    if(NOT saida MATCHES "\nVersion: ${VERSION}\n" OR NOT saida MATCHES "Status: install ok installed")
      message(FATAL_ERROR "dpkg does not hold ordenacaointerna ${VERSION} installed:\n${saida}")
    endif()
    set(prefixo ${raiz}/usr)
  else()
    file(MAKE_DIRECTORY ${raiz})
    file(ARCHIVE_EXTRACT INPUT ${pacote} DESTINATION ${raiz})
    set(prefixo ${raiz}/ordenacaointerna-${VERSION}-Linux)
  endif()
endif()

# Which form the build made, and where GNUInstallDirs put the library.
file(GLOB_RECURSE arquivos RELATIVE ${prefixo} ${prefixo}/*/libordenacaointerna.*)
list(FILTER arquivos INCLUDE REGEX "\\.(a|so)$")
list(LENGTH arquivos quantos)
if(NOT quantos EQUAL 1)
  message(FATAL_ERROR "expected one library file, found: ${arquivos}")
endif()
get_filename_component(libdir ${arquivos} DIRECTORY)
message(STATUS "installed ${arquivos}")

set(esperados
  include/ordenacaointerna/items/Item.h include/ordenacaointerna/items/MeuItem.h
  include/ordenacaointerna/heap/FPHeapMin.h include/ordenacaointerna/partialsort/OrdenacaoParcial.h
  include/ordenacaointerna/permutation/PermutacaoRandomica.h
  include/ordenacaointerna/configuracao/Versao.h
  ${libdir}/cmake/ordenacaointerna/ordenacaointernaConfig.cmake
  ${libdir}/pkgconfig/ordenacaointerna.pc share/doc/ordenacaointerna/LICENSE
  share/doc/ordenacaointerna/README.md share/doc/ordenacaointerna/CHANGELOG.md)
if(REFERENCE)
  list(APPEND esperados share/doc/ordenacaointerna/api/index.html)
endif()
set(manuais)
foreach(programa IN LISTS PROGRAMS)
  list(APPEND esperados bin/${programa})
  if(EXISTS ${SOURCE_DIR}/docs/man/${programa}.1.in)
    list(APPEND esperados share/man/man1/${programa}.1)
    list(APPEND manuais share/man/man1/${programa}.1)
  endif()
endforeach()
foreach(instalado IN LISTS esperados)
  if(NOT EXISTS ${prefixo}/${instalado})
    message(FATAL_ERROR "not installed: ${instalado}")
  endif()
endforeach()
foreach(manual IN LISTS manuais)
  file(STRINGS ${prefixo}/${manual} cabecalho LIMIT_COUNT 1)
  if(NOT cabecalho MATCHES "\"ordenacaointerna ${VERSION}\"")
    message(FATAL_ERROR "${manual} does not name version ${VERSION}: ${cabecalho}")
  endif()
endforeach()
foreach(generica items heap partialsort permutation comum nucleo rapido configuracao)
  if(EXISTS ${prefixo}/include/${generica})
    message(FATAL_ERROR "a header folder at the top of include/: include/${generica}")
  endif()
endforeach()

include(${prefixo}/${libdir}/cmake/ordenacaointerna/ordenacaointernaConfigVersion.cmake)
if(NOT PACKAGE_VERSION STREQUAL VERSION)
  message(FATAL_ERROR "the package version file says ${PACKAGE_VERSION}, expected ${VERSION}")
endif()

# find_package: the consumer's shared library links ours, static or shared.
roda(${CMAKE_COMMAND} -S ${SOURCE_DIR}/examples/consumer -B ${WORK_DIR}/consumer
     -DCMAKE_PREFIX_PATH=${prefixo} -DCMAKE_CXX_COMPILER=${CXX})
roda(${CMAKE_COMMAND} --build ${WORK_DIR}/consumer)
roda(${WORK_DIR}/consumer/consumidor)
set(esperada "ordenacaointerna ${VERSION}
first 3: fix(1) review(2) test(3)
next: lunch(0)
heap: fix(1) review(2) test(3) deploy(5) docs(7) \n")
if(NOT saida STREQUAL esperada)
  message(FATAL_ERROR "the consumer wrote:\n${saida}\nexpected:\n${esperada}")
endif()

# pkg-config: the flags it gives build and run an example.
find_program(PKG_CONFIG pkg-config REQUIRED)
set(ENV{PKG_CONFIG_PATH} ${prefixo}/${libdir}/pkgconfig)
roda(${PKG_CONFIG} --modversion ordenacaointerna)
if(NOT saida STREQUAL "${VERSION}\n")
  message(FATAL_ERROR "pkg-config --modversion gave ${saida}, expected ${VERSION}")
endif()
roda(${PKG_CONFIG} --cflags --libs ordenacaointerna)
separate_arguments(bandeiras UNIX_COMMAND "${saida}")
set(exemplo ${SOURCE_DIR}/examples/partialsort/quicksortParcial.cpp)
roda(${CXX} -std=c++17 ${exemplo} ${bandeiras} -Wl,-rpath,${prefixo}/${libdir}
     -o ${WORK_DIR}/pkgconfig_example)
roda(${WORK_DIR}/pkgconfig_example)
leEsperada(${exemplo} esperada)
if(NOT saida STREQUAL esperada)
  message(FATAL_ERROR "the pkg-config build wrote:\n${saida}\nexpected:\n${esperada}")
endif()
