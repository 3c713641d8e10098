# The parallel calls (ordenaParcial and selecionaNesimo with an execution policy): with oneTBB
# (Debian's libtbb-dev) found, they run on it and the library's users link it, as the headers,
# of this build and of the installed package, are told by the generated
# ordenacaointerna/configuracao/Configuracao.h; without it every policy runs the sequential call.
# The library's own compiled code does not use oneTBB: only the headers do, so the link is an
# interface one. Sets ORDENACAOINTERNA_COM_TBB (ON or OFF, for the package files; _01 for the
# header), and ORDENACAOINTERNA_TBB_MINIMA, the oldest oneTBB they accept: the first oneTBB, whose
# task_arena, parallel_for and parallel_invoke are all the calls use (built and tested with
# Debian's 2021.8).
set(ORDENACAOINTERNA_TBB_MINIMA 2021.1)
find_package(TBB ${ORDENACAOINTERNA_TBB_MINIMA} QUIET)
if(TBB_FOUND)
  set(ORDENACAOINTERNA_COM_TBB ON)
  set(ORDENACAOINTERNA_COM_TBB_01 1)
  target_link_libraries(ordenacaointerna INTERFACE TBB::tbb)
  message(STATUS "ordenaParcial: parallel calls on oneTBB ${TBB_VERSION}")
else()
  set(ORDENACAOINTERNA_COM_TBB OFF)
  set(ORDENACAOINTERNA_COM_TBB_01 0)
  message(STATUS "ordenaParcial: oneTBB (libtbb-dev) not found or disabled: the calls with an "
    "execution policy run the sequential code")
endif()
