# ordenaParcial's vectorized path: with Highway (Debian's libhwy-dev) found, its translation unit
# joins the library, compiled for every instruction set Highway targets and dispatched at run time,
# and the generated ordenacaointerna/configuracao/Configuracao.h tells the headers, of this build
# and of the installed package, to call it. Without Highway the generic path serves every type.
# Sets ORDENACAOINTERNA_COM_HIGHWAY (ON or OFF, for the package files; _01 for the header), and
# ORDENACAOINTERNA_HWY_MINIMA, the oldest Highway they accept.
set(ORDENACAOINTERNA_HWY_MINIMA 1.0)
find_package(hwy ${ORDENACAOINTERNA_HWY_MINIMA} QUIET)
if(hwy_FOUND)
  set(ORDENACAOINTERNA_COM_HIGHWAY ON)
  set(ORDENACAOINTERNA_COM_HIGHWAY_01 1)
  # One translation unit a key type and order, made from cmake/VetorialChave.cpp.in, so that they
  # compile in parallel (one unit for all took 37 s and 535 MB): each defines the entry points
  # ordenacaointerna/rapido/Vetorial.h declares for its type and order, a suffix and a type a
  # pair (a type missing here fails the link). Listed once for the library and for the benchmark
  # grid, which compiles them again at each optimisation level it measures.
  set(ORDENACAOINTERNA_FONTES_VETORIAIS)
  foreach(par I32=std::int32_t U32=std::uint32_t I64=std::int64_t U64=std::uint64_t F32=float
      F64=double)
    string(REPLACE "=" ";" par "${par}")
    list(GET par 0 NOME)
    list(GET par 1 CHAVE)
    foreach(sentido Crescente Decrescente)
      if(sentido STREQUAL Crescente)
        set(DECRESCENTE false)
      else()
        set(DECRESCENTE true)
      endif()
      set(SENTIDO ${sentido})
      set(fonte ${PROJECT_BINARY_DIR}/gerados/ordenacaointerna/rapido/Vetorial${NOME}${sentido}.cpp)
      configure_file(${PROJECT_SOURCE_DIR}/cmake/VetorialChave.cpp.in ${fonte} @ONLY)
      list(APPEND ORDENACAOINTERNA_FONTES_VETORIAIS ${fonte})
    endforeach()
  endforeach()
  target_sources(ordenacaointerna PRIVATE ${ORDENACAOINTERNA_FONTES_VETORIAIS})
  target_link_libraries(ordenacaointerna PRIVATE hwy::hwy_contrib hwy::hwy)
  message(STATUS "ordenaParcial: vectorized path with Highway ${hwy_VERSION}")
else()
  set(ORDENACAOINTERNA_COM_HIGHWAY OFF)
  set(ORDENACAOINTERNA_COM_HIGHWAY_01 0)
  message(STATUS "ordenaParcial: Highway (libhwy-dev) not found or disabled: generic path only")
endif()
