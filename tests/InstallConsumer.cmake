cmake_policy(VERSION 3.25)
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
# dpkg into a scratch root (DPKG and DPKG_DEB the programs), each package linted by LINTIAN when
# given, the archive extracted. MAJOR is the library's major version; SHARED says which form the
# build made; MULTIARCH, on a multiarch system, its library folder's triplet. Run with cmake -P,
# with CXX the compiler.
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
  set(raiz ${WORK_DIR}/raiz)
  if(PACKAGE STREQUAL "DEB")
    # One package a component, and a -dbgsym package beside each whose binaries have symbols.
    file(GLOB pacotes ${WORK_DIR}/pacotes/*.deb ${WORK_DIR}/pacotes/*.ddeb)
    set(nomes)
    foreach(pacote IN LISTS pacotes)
      roda(${DPKG_DEB} --field ${pacote} Package Depends)
      message(STATUS "packed ${pacote}:\n${saida}")
      string(REGEX MATCH "Package: ([^\n]*)" _ "${saida}")
      list(APPEND nomes ${CMAKE_MATCH_1})
      # The programs load what they need and no more: no headers, no Highway to build with.
      if(CMAKE_MATCH_1 STREQUAL "ordenacaointerna" AND saida MATCHES "-dev")
        message(FATAL_ERROR "the programs' package depends on a development package:\n${saida}")
      endif()
    endforeach()
    set(esperados libordenacaointerna-dev ordenacaointerna-doc)
    if(PROGRAMS)
      list(APPEND esperados ordenacaointerna)
    endif()
    if(SHARED)
      list(APPEND esperados libordenacaointerna${MAJOR})
    endif()
    foreach(nome IN LISTS esperados)
      if(NOT nome IN_LIST nomes)
        message(FATAL_ERROR "cpack made no package ${nome}; it made: ${nomes}")
      endif()
    endforeach()
    # Lintian, where it is installed, finds no error in any of them.
    if(LINTIAN)
      execute_process(COMMAND ${LINTIAN} --fail-on error ${pacotes}
        RESULT_VARIABLE resultado OUTPUT_VARIABLE relato ERROR_VARIABLE relato)
      message(STATUS "lintian:\n${relato}")
      if(NOT resultado EQUAL 0)
        message(FATAL_ERROR "lintian found errors in the packages:\n${relato}")
      endif()
    else()
      message(STATUS "lintian not found: the packages are not linted")
    endif()
    # A dpkg database of its own, so that nothing of the machine's is read or changed; the
    # libraries the packages depend on are the machine's, outside the scratch root.
    file(MAKE_DIRECTORY ${raiz}/var/lib/dpkg/info ${raiz}/var/lib/dpkg/updates)
    file(TOUCH ${raiz}/var/lib/dpkg/status)
    roda(${DPKG} --root=${raiz} --admindir=${raiz}/var/lib/dpkg --log=${WORK_DIR}/dpkg.log
         --force-not-root --force-depends --install ${pacotes})
    foreach(nome IN LISTS nomes)
      roda(${DPKG} --root=${raiz} --admindir=${raiz}/var/lib/dpkg --status ${nome})
      if(NOT saida MATCHES "\nVersion: ${VERSION}\n" OR NOT saida MATCHES "Status: install ok installed")
        message(FATAL_ERROR "dpkg does not hold ${nome} ${VERSION} installed:\n${saida}")
      endif()
    endforeach()
    set(prefixo ${raiz}/usr)
  else()
    file(GLOB pacote ${WORK_DIR}/pacotes/*.tar.gz)
    list(LENGTH pacote quantos)
    if(NOT quantos EQUAL 1)
      message(FATAL_ERROR "expected one .tar.gz from cpack -G TGZ, found: ${pacote}")
    endif()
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
# On a multiarch system, the library's folder is the distribution's.
if(MULTIARCH AND NOT libdir STREQUAL "lib/${MULTIARCH}")
  message(FATAL_ERROR "the library went to ${libdir}, not lib/${MULTIARCH}")
endif()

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
# The Debian packages hold their man pages compressed, as Debian policy asks.
set(sufixo_dos_manuais "")
if(PACKAGE STREQUAL "DEB")
  set(sufixo_dos_manuais ".gz")
endif()
set(manuais)
foreach(programa IN LISTS PROGRAMS)
  list(APPEND esperados bin/${programa})
  if(EXISTS ${SOURCE_DIR}/docs/man/${programa}.1.in)
    list(APPEND esperados share/man/man1/${programa}.1${sufixo_dos_manuais})
    list(APPEND manuais share/man/man1/${programa}.1${sufixo_dos_manuais})
  endif()
endforeach()
foreach(instalado IN LISTS esperados)
  if(NOT EXISTS ${prefixo}/${instalado})
    message(FATAL_ERROR "not installed: ${instalado}")
  endif()
endforeach()
foreach(manual IN LISTS manuais)
  if(manual MATCHES "\\.gz$")
    find_program(GZIP gzip REQUIRED)
    roda(${GZIP} -dc ${prefixo}/${manual})
    string(REGEX MATCH "^[^\n]*" cabecalho "${saida}")
  else()
    file(STRINGS ${prefixo}/${manual} cabecalho LIMIT_COUNT 1)
  endif()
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
