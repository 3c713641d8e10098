# ordenaParcial's vectorized path: with Highway (Debian's libhwy-dev) found, its objects join the
# library, compiled for every instruction set Highway targets and dispatched at run time,
# and the generated ordenacaointerna/configuracao/Configuracao.h tells the headers, of this build
# and of the installed package, to call it. Without Highway the generic path serves every type.
# Sets ORDENACAOINTERNA_COM_HIGHWAY (ON or OFF, for the package files; _01 for the header), and
# ORDENACAOINTERNA_HWY_MINIMA, the oldest Highway they accept.
set(ORDENACAOINTERNA_HWY_MINIMA 1.0)

# The vectorized path's objects: ordenacaointerna/rapido/VetorialChave.cpp compiled once for each
# key type and order (an object library each, named prefixo_<suffix>_<order>), so that the twelve
# compile in parallel (one unit for all took 37 s and 535 MB); each defines the entry points
# ordenacaointerna/rapido/Vetorial.h declares for its type and order (a pair missing here fails
# the link). Sets `saida` to their objects, for target_sources; the options after it (the
# benchmark grid's -O2 or -O3) are added to each compile. Every other setting is the library's.
function(ordenacaointerna_vetorial prefixo saida)
  set(objetos)
  foreach(par I32=std::int32_t U32=std::uint32_t I64=std::int64_t U64=std::uint64_t F32=float
      F64=double)
    string(REPLACE "=" ";" par "${par}")
    list(GET par 0 nome)
    list(GET par 1 chave)
    foreach(sentido Crescente Decrescente)
      set(alvo ${prefixo}_${nome}_${sentido})
      add_library(${alvo} OBJECT ${PROJECT_SOURCE_DIR}/ordenacaointerna/rapido/VetorialChave.cpp)
      string(COMPARE EQUAL ${sentido} Decrescente decrescente)
      if(decrescente)
        set(decrescente true)
      else()
        set(decrescente false)
      endif()
      target_compile_definitions(${alvo} PRIVATE ORDENACAOINTERNA_CHAVE=${chave}
        ORDENACAOINTERNA_NOME=${nome} ORDENACAOINTERNA_SENTIDO=${sentido}
        ORDENACAOINTERNA_DECRESCENTE=${decrescente})
      target_include_directories(${alvo} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/gerados)
      target_compile_features(${alvo} PRIVATE cxx_std_17)
      target_compile_options(${alvo} PRIVATE ${ARGN})
      target_link_libraries(${alvo} PRIVATE hwy::hwy)
      set_target_properties(${alvo} PROPERTIES POSITION_INDEPENDENT_CODE ON)
      ordenacaointerna_use_settings(${alvo})
      list(APPEND objetos $<TARGET_OBJECTS:${alvo}>)
    endforeach()
  endforeach()
  set(${saida} ${objetos} PARENT_SCOPE)
endfunction()
find_package(hwy ${ORDENACAOINTERNA_HWY_MINIMA} QUIET)
if(hwy_FOUND)
  set(ORDENACAOINTERNA_COM_HIGHWAY ON)
  set(ORDENACAOINTERNA_COM_HIGHWAY_01 1)
  ordenacaointerna_vetorial(ordenacaointerna_vetorial objetos)
  target_sources(ordenacaointerna PRIVATE ${objetos})
  target_link_libraries(ordenacaointerna PRIVATE hwy::hwy_contrib hwy::hwy)
  message(STATUS "ordenaParcial: vectorized path with Highway ${hwy_VERSION}")
else()
  set(ORDENACAOINTERNA_COM_HIGHWAY OFF)
  set(ORDENACAOINTERNA_COM_HIGHWAY_01 0)
  message(STATUS "ordenaParcial: Highway (libhwy-dev) not found or disabled: generic path only")
endif()
