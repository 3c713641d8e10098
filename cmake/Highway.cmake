# ordenaParcial's vectorized path: with Highway (Debian's libhwy-dev) found, its translation unit
# joins the library, compiled for every instruction set Highway targets and dispatched at run time,
# and ORDENACAOINTERNA_COM_HIGHWAY tells the headers, of this build and of the installed package,
# to call it. Without Highway the generic path serves every type. Sets ORDENACAOINTERNA_COM_HIGHWAY
# for the package files, and ORDENACAOINTERNA_HWY_MINIMA, the oldest Highway they accept.
set(ORDENACAOINTERNA_HWY_MINIMA 1.0)
find_package(hwy ${ORDENACAOINTERNA_HWY_MINIMA} QUIET)
if(hwy_FOUND)
  set(ORDENACAOINTERNA_COM_HIGHWAY ON)
  target_sources(ordenacaointerna PRIVATE ordenacaointerna/rapido/OrdenaParcialVetorial.cpp)
  target_link_libraries(ordenacaointerna PRIVATE hwy::hwy_contrib hwy::hwy)
  target_compile_definitions(ordenacaointerna PUBLIC ORDENACAOINTERNA_COM_HIGHWAY)
  message(STATUS "ordenaParcial: vectorized path with Highway ${hwy_VERSION}")
else()
  set(ORDENACAOINTERNA_COM_HIGHWAY OFF)
  message(STATUS "ordenaParcial: Highway (libhwy-dev) not found or disabled: generic path only")
endif()
